# The few kinds of target that the project is made of.

# Flags and libraries shared by all code. Game arithmetic must give the same result on every machine,
# hence no fused multiply-add.
add_library(starstead_common INTERFACE)
target_include_directories(starstead_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(starstead_common INTERFACE
    -Wall -Wextra -Werror -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp")
target_link_libraries(starstead_common INTERFACE
    Qt6::Core Qt6::DBus Qt6::Gui Qt6::HttpServer Qt6::Multimedia Qt6::Network Qt6::Qml Qt6::Quick
    Qt6::Quick3D Qt6::Sensors Qt6::Sql Qt6::Svg Qt6::TextToSpeech nlohmann_json::nlohmann_json
    PkgConfig::espeak)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(starstead_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(starstead_precompiled PRIVATE starstead_common)
target_precompile_headers(starstead_precompiled PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/QtWithoutX11Names.h
    <algorithm> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <set>
    <span> <unordered_map> <vector> <nlohmann/json.hpp>
    <QColor> <QDateTime> <QHash> <QLoggingCategory> <QMetaEnum> <QObject> <QPointer> <QQmlEngine>
    <QQuaternion> <QQuickItem> <QStringList> <QVariant> <QVector2D> <QVector3D>)

get_target_property(real_moc Qt6::moc LOCATION)
set(qt_headers ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS})
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.in ${PROJECT_BINARY_DIR}/moc @ONLY)

# Gives a target every source file below a folder, the common flags and the precompiled header.
function(starstead_use_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE starstead_common)
    target_precompile_headers(${target} REUSE_FROM starstead_precompiled)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF AUTOGEN_PARALLEL 2
        AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc)
endfunction()

# One folder of src/ as a static library whose QML_ELEMENT classes form the module Starstead.<module>.
function(starstead_module folder module)
    set(target starstead_${folder})
    add_library(${target} STATIC)
    starstead_use_folder(${target} ${PROJECT_SOURCE_DIR}/src/${folder})
    get_target_property(headers ${target} SOURCES)
    list(FILTER headers INCLUDE REGEX "\\.h$")
    # The modules that hold base classes, in the order in which they build on each other; qmllint needs them.
    set(bases Starstead.Platform Starstead.Accessibility Starstead.Ui)
    list(FIND bases Starstead.${module} own_place)
    list(SUBLIST bases 0 ${own_place} bases)
    foreach(base IN LISTS bases)
        string(REPLACE "Starstead." "starstead_" base ${base})
        string(TOLOWER ${base} base)
        get_target_property(base_types ${base} INTERFACE_QT_META_TYPES_BUILD_FILE)
        target_sources(${target} PRIVATE ${base_types})
    endforeach()
    qt_add_qml_module(${target} URI Starstead.${module} VERSION 1.0
        NO_PLUGIN NO_LINT NO_CACHEGEN NO_IMPORT_SCAN
        DEPENDENCIES QtQuick QtQuick3D ${bases}
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Starstead/${module})
    # The generated registration file includes each header by its bare name.
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${header_folders}")
    set_property(GLOBAL APPEND PROPERTY STARSTEAD_MODULES ${module})
    set_property(GLOBAL APPEND PROPERTY STARSTEAD_LIBRARIES ${target})
endfunction()

# A program made of one folder and the whole game. The libraries call each other in circles and register
# their QML types from static objects, so each is linked whole.
function(starstead_program target folder)
    add_executable(${target})
    starstead_use_folder(${target} ${folder})
    get_property(libraries GLOBAL PROPERTY STARSTEAD_LIBRARIES)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${libraries}>")
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
