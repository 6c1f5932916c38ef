#include "engine/core/Registrations.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/Registry.h"
#include "engine/scene/DataAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

namespace {

struct Impostor : gh::Component {};
struct FirstAsset : gh::DataAsset {
    static void Fields(gh::FieldSet<FirstAsset>&) {}
};
struct SecondAsset : gh::DataAsset {
    static void Fields(gh::FieldSet<SecondAsset>&) {}
};
struct Lamp : gh::Component {
    static inline std::string lit;
    void On() { lit = "on"; }
    void Off() { lit = "off"; }
};

// Whatever a test notes on purpose is gone before the next one, failed or not.
struct ForgetClashes {
    ~ForgetClashes() { gh::Registrations::Forget(); }
};

}  // namespace

// Link order used to decide which type a scene got under a taken name: the first registration
// now keeps it, and the clash is noted with both C++ types so that the programs refuse to start.
TEST(Registrations, ASecondTypeUnderATakenNameIsRefusedAndNamed) {
    ForgetClashes forget;
    ASSERT_EQ(gh::Registrations::Report(), "");

    gh::RegisterComponent<Impostor>("Image");
    EXPECT_EQ(gh::ComponentRegistry::Find("Image")->type, std::type_index(typeid(gh::Image)));
    EXPECT_EQ(gh::ComponentRegistry::Find(std::type_index(typeid(Impostor))), nullptr);

    gh::RegisterDataAsset<FirstAsset>("RegistrationsTestAsset");
    gh::RegisterDataAsset<SecondAsset>("RegistrationsTestAsset");
    EXPECT_EQ(gh::Assets::FindType("RegistrationsTestAsset")->type, std::type_index(typeid(FirstAsset)));

    gh::RegisterMethod<Lamp>("Switch", &Lamp::On);
    gh::RegisterMethod<Lamp>("Switch", &Lamp::Off);
    Lamp lamp;
    gh::Methods::Find(typeid(Lamp), "Switch")->call(lamp, nullptr);
    EXPECT_EQ(Lamp::lit, "on");

    const auto& clashes = gh::Registrations::Duplicates();
    ASSERT_EQ(clashes.size(), 3u) << gh::Registrations::Report();
    EXPECT_EQ(clashes[0],
              "component \"Image\" is registered by both gh::Image and (anonymous namespace)::Impostor");
    EXPECT_EQ(
        clashes[1],
        "data asset \"RegistrationsTestAsset\" is registered by both (anonymous namespace)::FirstAsset and "
        "(anonymous namespace)::SecondAsset");
    EXPECT_EQ(clashes[2], "method \"Switch\" is registered twice by (anonymous namespace)::Lamp");
}

// The same type under the same name again (a registration reached twice) is no clash.
TEST(Registrations, TheSameTypeAgainIsNoClash) {
    ForgetClashes forget;
    gh::RegisterComponent<gh::Image>("Image");
    EXPECT_EQ(gh::Registrations::Report(), "");
}
