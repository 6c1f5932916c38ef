/*
 * Tests the component that cleans a text label as frames run: it cuts the label at its first
 * underscore and removes ASCII digits from what is left. The harness advances frames, and a helper
 * component rewrites the label in each Update, so the cleaning has to come after the updates and
 * be repeated. Further tests cover destroying the component, its digit check and looking up
 * components by name.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/import/GoogleSpreadSheetExperiment.h"
#include "data/import/ReplaceNumberAndAnderScore.h"
#include "engine/object/Registry.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

// Sets its label in every Update, as a view that refreshes a name would.
struct LabelWriter : gh::Component {
    std::string next;
    void Update() override { GetComponent<gh::Text>()->text = next; }
};

gh::GameObject* Label(const std::string& text) {
    auto* go = gh::GameObject::Create("Label", nullptr, true);
    go->AddComponent<gh::Text>()->text = text;
    return go;
}

}  // namespace

TEST(ReplaceNumberAndAnderScore, StripsNumberingEveryFrameAfterUpdates) {
    gh::test::Harness harness;
    // In a1b2_c3_d the part from the first underscore on goes and the digits before it are
    // removed, which leaves ab.
    struct {
        const char* given;
        const char* shown;
    } cases[] = {{"Key_12", "Key"}, {"Room2", "Room"}, {"鍵3_古い", "鍵"}, {"a1b2_c3_d", "ab"},
                 {"_7", ""},        {"12", ""},        {"plain", "plain"}, {"", ""}};
    for (const auto& c : cases) {
        auto* go = Label("");
        auto* writer = go->AddComponent<LabelWriter>();
        writer->next = c.given;
        go->AddComponent<ReplaceNumberAndAnderScore>();
        harness.Frames(1);
        EXPECT_EQ(go->GetComponent<gh::Text>()->text, c.shown) << c.given;
        // The added 9 is either a digit to strip or stands behind an underscore, so the same shown
        // text is expected again.
        writer->next = std::string(c.given) + "9";  // a later change is cleaned too
        harness.Frames(1);
        EXPECT_EQ(go->GetComponent<gh::Text>()->text, c.shown) << c.given;
        gh::Destroy(go);
    }
    harness.Frames(1);
}

TEST(ReplaceNumberAndAnderScore, DestroyedComponentLeavesTheLabelAlone) {
    gh::test::Harness harness;
    auto* go = Label("Door_1");
    auto* strip = go->AddComponent<ReplaceNumberAndAnderScore>();
    harness.Frames(1);
    EXPECT_EQ(go->GetComponent<gh::Text>()->text, "Door");
    gh::Destroy(strip);
    // A frame runs between destroying the component and setting the new label, so the check does
    // not depend on the removal taking effect at once.
    harness.Frames(1);
    go->GetComponent<gh::Text>()->text = "Door_2";
    harness.Frames(2);
    EXPECT_EQ(go->GetComponent<gh::Text>()->text, "Door_2");
}

TEST(ReplaceNumberAndAnderScore, IsContainNumber) {
    EXPECT_TRUE(ReplaceNumberAndAnderScore::IsContainNumber("Key_12"));
    EXPECT_TRUE(ReplaceNumberAndAnderScore::IsContainNumber("0"));
    EXPECT_FALSE(ReplaceNumberAndAnderScore::IsContainNumber("Key_"));
    EXPECT_FALSE(ReplaceNumberAndAnderScore::IsContainNumber("鍵３"));  // full-width digits are not ASCII
    EXPECT_FALSE(ReplaceNumberAndAnderScore::IsContainNumber(""));
}

// The lookup goes by the exact string, so these spellings have to match the registered names
// letter for letter.
TEST(ReplaceNumberAndAnderScore, ComponentsAreKnownToSceneFiles) {
    for (const char* name :
         {"ReplaceNumberAndAnderScore", "StartCorutinReferrer", "GoogleSpreadSheetExperiment"})
        EXPECT_NE(gh::ComponentRegistry::Find(name), nullptr) << name;
}
