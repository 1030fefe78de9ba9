#include <gtest/gtest.h>

#include "tutorials/timeline/TutorialStep.h"
#include "world/view/GuideBuildAhead.h"

namespace {

TutorialStep Pointing(const QStringList& targets) {
    TutorialStep step;
    for (const QString& name : targets) {
        step.m_HighlightChain.append({.m_ObjectName = name});
    }
    return step;
}

TEST(GuideBuildAhead, TheFreeRegionMustReachWhatTheNextStepsLinkWithTheNewBuilding) {
    const QList<TutorialStep> factory = {
        Pointing({"Free Region", "Category Industrial Button", "Build Factory Button", "Construct Button"}),
        Pointing({"Building Factory", "Factory Product Button"}),
        Pointing({"Building Helper", "Connect Button", "Building Factory"}),
    };
    const std::optional<GuideBuildAhead> build = GuideBuildAhead::Of(factory);
    ASSERT_TRUE(build);
    EXPECT_EQ(build->kind, EBuildingType::Factory);
    EXPECT_EQ(build->partners, QStringList{"Building Helper"});

    // Both ends count, up to the step that asks for the next building; a link between others does not.
    const QList<TutorialStep> storage = {
        Pointing({"Free Region", "Build Storage Button"}),
        Pointing({"Building Farm", "Connect Button", "Building Storage"}),
        Pointing({}),
        Pointing({"Building Storage", "Connect Button", "Building Residential"}),
        Pointing({"Building OreExtractor", "Connect Button", "Building Helper"}),
        Pointing({"Free Region", "Build Residential Button"}),
        Pointing({"Building Storage", "Connect Button", "Building CommercialComplex"}),
    };
    EXPECT_EQ(GuideBuildAhead::Of(storage)->partners, (QStringList{"Building Farm", "Building Residential"}));
    EXPECT_EQ(GuideBuildAhead::Of(std::span(storage).subspan(1)), std::nullopt)
        << "a link step builds nothing";
}

TEST(GuideBuildAhead, OnlyABuildingOnTheFreeRegionIsPlaced) {
    const QList<TutorialStep> cases[] = {
        {Pointing({"Ore Region", "Build OreExtractor Button"}),
         Pointing({"Building OreExtractor", "Connect Button", "Building Storage"})},
        {Pointing({"Free Region", "Explore Button"})},
        {Pointing({"Free Region", "Build Nothing Button"})},
        {},
    };
    for (const QList<TutorialStep>& steps : cases) {
        EXPECT_EQ(GuideBuildAhead::Of(steps), std::nullopt);
    }
    const QList<TutorialStep> unlinked = {Pointing({"Free Region", "Build Farm Button"}), Pointing({})};
    EXPECT_EQ(GuideBuildAhead::Of(unlinked)->partners, QStringList()) << "nothing to reach";
}

}  // namespace
