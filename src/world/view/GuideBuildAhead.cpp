/*
 * Reads from the tutorial's coming steps which building the player is about to place and what it
 * will be linked with. Of takes the kind from the first step's button, then gathers link targets
 * from the following steps until another building's turn comes.
 */
#include "world/view/GuideBuildAhead.h"

#include <QRegularExpression>

#include "platform/text/EnumNames.h"
#include "tutorials/timeline/TutorialStep.h"

namespace {

// The names of the targets that a step's pointer goes through, as the planet and its menu give them.
const QString FREE_REGION = "Free Region";
const QString ORE_REGION = "Ore Region";
const QString CONNECT_BUTTON = "Connect Button";

QStringList TargetsOf(const TutorialStep& step) {
    QStringList names;
    for (const TutorialStep::HighlightChainEntry& entry : step.m_HighlightChain) {
        names.append(entry.m_ObjectName);
    }
    return names;
}

std::optional<EBuildingType> KindBuilt(const QStringList& targets) {
    // Anchored at both ends, so the whole target name must fit, and the single word between
    // "Build" and "Button" is looked up as the enum name. The first name that fits decides.
    static const QRegularExpression BUILD_BUTTON("^Build (\\w+) Button$");
    for (const QString& name : targets) {
        if (const QRegularExpressionMatch match = BUILD_BUTTON.match(name); match.hasMatch()) {
            return EnumFromName<EBuildingType>(match.captured(1));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<GuideBuildAhead> GuideBuildAhead::Of(std::span<const TutorialStep> steps) {
    if (steps.empty() || !TargetsOf(steps.front()).contains(FREE_REGION)) {
        return std::nullopt;
    }
    const std::optional<EBuildingType> kind = KindBuilt(TargetsOf(steps.front()));
    if (!kind) {
        return std::nullopt;
    }
    GuideBuildAhead build{*kind, {}};
    const QString built = "Building " + EnumName(*kind);
    for (const TutorialStep& step : steps.subspan(1)) {
        QStringList targets = TargetsOf(step);
        // A step that points at a free or ore region begins the next building, whose links don't
        // concern this one.
        if (targets.contains(FREE_REGION) || targets.contains(ORE_REGION)) {
            break;
        }
        // With the button and this building's own name taken out, what remains is the other end:
        // "Connect Button", the built one and "Building X" leave "Building X".
        if (targets.contains(CONNECT_BUTTON) && targets.contains(built)) {
            targets.removeAll(CONNECT_BUTTON);
            targets.removeAll(built);
            build.partners.append(targets);
        }
    }
    // Several steps may name the same partner, which is needed once.
    build.partners.removeDuplicates();
    return build;
}
