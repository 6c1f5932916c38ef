/*
 * Pins down how views, receivers and entities find their controllers and repositories, and how
 * template copies are placed. The lookups search the scene once and then hold on to what they
 * found, so the tests turn on the order in which objects are spawned, looked up, disabled or
 * destroyed. Each test starts with a fresh Harness, and the small types at the top give the lookup
 * templates something to find. The last test is separate: it writes template files through the
 * harness and checks the copies made from them.
 */
#include <gtest/gtest.h>

#include "core/ArchitectureCore.h"
#include "core/ArchitectureCoreADVGame.h"
#include "core/EscapeFrameworkCore.h"
#include "engine/object/Registry.h"
#include "engine/scene/Resources.h"
#include "outgame/controller/EscapeOutController.h"
#include "outgame/controller/EscapeOutRepository.h"
#include "tests/support/Harness.h"

namespace {
namespace esc = Orvo::EscapeFramework;
namespace adv = Orvo::ArchitectureCore::ADVGame;

struct Repo {};
// The stub controllers answer null for their repository, since these tests only compare which
// controller a lookup returns.
struct ControllerA : esc::AController<Repo> {
    Repo* Repository() const override { return nullptr; }
};
struct ControllerB : esc::AController<Repo> {
    Repo* Repository() const override { return nullptr; }
};
// Derives from the ADV area's AController, a different template from the one above, so it is found
// through that area's lookups.
struct AdvController : adv::AController<Repo> {
    Repo* Repository() const override { return nullptr; }
};
struct View : esc::AView {};
struct Receiver : adv::IReceivableADVContoroller {};

// The result is borrowed: the component sits on the new game object, and tests reach that object
// through gameObject().
template <class T>
T* Spawn(const char* name) {
    return gh::GameObject::Create(name)->AddComponent<T>();
}
}  // namespace

// If a miss were remembered like a find, the second lookup would still answer null although A now
// exists.
TEST(ControllerLookup, MissLeavesCacheEmptySoALaterLookupFindsTheController) {
    gh::test::Harness h;
    View* view = Spawn<View>("View");
    EXPECT_EQ(esc::ViewExtensions::GetController<ControllerA>(view), nullptr);
    auto* a = Spawn<ControllerA>("A");
    EXPECT_EQ(esc::ViewExtensions::GetController<ControllerA>(view), a);
}

// The cache holds one reference whatever type is asked for. With A held, asking for B finds the
// slot filled with something that is no ControllerB and answers null, even though a B is in the
// scene.
TEST(ControllerLookup, CachedControllerOfAnotherTypeAnswersNothingWithoutSearching) {
    gh::test::Harness h;
    View* view = Spawn<View>("View");
    auto* a = Spawn<ControllerA>("A");
    ASSERT_EQ(esc::ViewExtensions::GetController<ControllerA>(view), a);
    Spawn<ControllerB>("B");
    EXPECT_EQ(esc::ViewExtensions::GetController<ControllerB>(view), nullptr);
    // The cache still holds A.
    EXPECT_EQ(esc::ViewExtensions::GetController<ControllerA>(view), a);
}

// Shows both sides of the cache: a held controller is returned even when inactive, and after
// CashClear the new search passes over it and finds the active one.
TEST(ControllerLookup, CashClearMakesTheNextLookupSearchAgain) {
    gh::test::Harness h;
    View* view = Spawn<View>("View");
    auto* first = Spawn<ControllerA>("First");
    ASSERT_EQ(view->controller<ControllerA>(), first);
    // Disabled and not destroyed, so the held reference stays valid while a new search would skip
    // it.
    first->gameObject()->SetActive(false);
    auto* second = Spawn<ControllerA>("Second");
    EXPECT_EQ(view->controller<ControllerA>(), first) << "a held reference is kept until CashClear";
    esc::ViewExtensions::CashClear();
    EXPECT_EQ(view->controller<ControllerA>(), second);
}

// The lookup returns neither the dead pointer nor the replacement: the slot still counts as
// filled, so no new search is made.
TEST(ControllerLookup, ADestroyedCachedControllerAnswersNothingInsteadOfDangling) {
    gh::test::Harness h;
    View* view = Spawn<View>("View");
    auto* a = Spawn<ControllerA>("A");
    ASSERT_EQ(view->controller<ControllerA>(), a);
    gh::Destroy(a->gameObject());
    // Lets a frame pass so the destruction is carried out before the next lookup.
    h.Frames(1);
    Spawn<ControllerA>("Replacement");
    EXPECT_EQ(view->controller<ControllerA>(), nullptr);
}

TEST(ControllerLookup, EachAreaAndTheReceiverLookupKeepTheirOwnCache) {
    gh::test::Harness h;
    View* view = Spawn<View>("View");
    // A plain local object is enough, as the receiver lookup needs only the interface and no
    // component in the scene.
    Receiver receiver;
    auto* escape = Spawn<ControllerA>("Escape");
    auto* story = Spawn<AdvController>("Story");
    EXPECT_EQ(esc::ViewExtensions::GetController<ControllerA>(view), escape);
    EXPECT_EQ(adv::ADVContorollerExtensions::GetController<AdvController>(&receiver), story);
    // Clears the cache of the ADV views alone; the receiver lookup and the escape views must
    // answer as before.
    adv::ViewExtensions::CashClear();
    EXPECT_EQ(adv::ADVContorollerExtensions::GetController<AdvController>(&receiver), story);
    EXPECT_EQ(esc::ViewExtensions::GetController<ControllerA>(view), escape);
}

// Asks each lookup before and after its target exists: null at first, then the object. The early
// miss must not stick.
TEST(OutGameLookup, FillsOnFirstFindAndKeepsItsOwnReference) {
    gh::test::Harness h;
    using namespace WVRNEscapeOut;
    auto* recepter = Spawn<BaseRecepter>("Recepter");
    EXPECT_EQ(recepter->Controller(), nullptr);
    auto* controller = Spawn<EscapeOutController>("Controller");
    EXPECT_EQ(recepter->Controller(), controller);
    EXPECT_EQ(controller->Repository(), nullptr);
    auto* repository = Spawn<EscapeOutRepository>("Repository");
    EXPECT_EQ(controller->Repository(), repository);
    BaseEntity entity;
    EXPECT_EQ(entity.Repository(), repository) << "the entity's lookup has its own cache and searches";
}

// The files carry positions and scales of their own, and a copy must drop them whether it comes
// from a template reference or a resource name, with or without a parent.
TEST(TemplateFolder, PlacesEveryCopyAtOriginWithUnitScale) {
    gh::test::Harness h;
    h.Write("templates/Card.json", R"({"name": "Card", "position": [40, -80, 2], "scale": [3, 3, 1]})");
    h.Write("resources/Shield.json", R"({"name": "Shield", "position": [5, 5, 0], "scale": [2, 2, 2]})");
    // A resource that exists but is no template, for the type error expected at the end.
    h.Write("resources/Picture.png", "not a template");
    auto* parent = gh::GameObject::Create("Parent");
    // An offset and scaled parent tells local placement from world placement: a copy put at the
    // world origin under it would have the local x (0 - 100) / 2 = -50, not 0.
    parent->transform()->localPosition = {100, 100, 0};
    parent->transform()->localScale = {2, 2, 1};
    gh::TemplateRef<gh::GameObject> card;
    card.tmpl = gh::Template::Load("templates/Card");

    // Copies 0 and 2 get the parent and copies 1 and 3 none; the parent checks below rely on this
    // order.
    std::vector<gh::GameObject*> copies = {
        esc::TemplateFolder::InstantiateTo(card, parent->transform()),
        esc::TemplateFolder::InstantiateTo(card),
        esc::TemplateFolder::BuiltinLoadInstantiateTo("Shield", parent->transform()),
        esc::TemplateFolder::BuiltinLoadInstantiateTo("Shield"),
    };
    for (auto* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->localPosition, gh::Vec3::zero()) << copy->name;
        EXPECT_EQ(copy->transform()->localScale, gh::Vec3::one()) << copy->name;
    }
    EXPECT_EQ(copies[0]->transform()->parent(), parent->transform());
    EXPECT_EQ(copies[2]->transform()->parent(), parent->transform());
    EXPECT_EQ(copies[1]->transform()->parent(), nullptr);
    EXPECT_THROW(esc::TemplateFolder::BuiltinLoadInstantiateTo("Picture"), gh::ResourceTypeError);
}
