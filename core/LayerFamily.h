#pragma once
// The layered base classes that every area of the game is written against. The four areas
// (ArchitectureCore, its UI and ADVGame branches, and EscapeFramework) share one shape, so the
// shape is written once here over an area tag; each area gets its own types and its own
// controller cache.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Find.h"
#include "engine/object/Ref.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Template.h"

namespace Orvo::Layers {

class TemplatePlacement {
  public:
    // Places a fresh copy: under `parent` (nullptr: the scene root) keeping its world orientation,
    // then at local position (0, 0, 0) and local scale (1, 1, 1).
    static gh::GameObject* Place(gh::GameObject* copy, gh::Transform* parent, bool reparent);
    static gh::GameObject* CopyOf(const gh::TemplateRefBase& prefab);
    static gh::GameObject* CopyOfBuiltin(const std::string& path);
};

// Area: a tag type. `Area::ViewController` (optional) is the controller type that the area's
// AView::controller() looks up.
template <class Area>
struct LayerFamily {
    class IController {
      public:
        virtual ~IController() = default;
    };

    template <class TRepository>
    class AController : public gh::Component, public IController {
      public:
        virtual TRepository* Repository() const = 0;
    };

    class IRepository {
      public:
        virtual ~IRepository() = default;
    };
    class ARepository : public gh::DataAsset, public IRepository {};
    class ADataStore : public gh::DataAsset {};

    class IVO {
      public:
        virtual ~IVO() = default;
    };
    class AVO : public IVO {};

    class IView {
      public:
        virtual ~IView() = default;
    };

    class ITransmitter {
      public:
        virtual ~ITransmitter() = default;
    };
    class BaseTransmitter : public ITransmitter {};

    class BaseFactory {
      public:
        virtual ~BaseFactory() = 0;
    };

    // The area's controller cache. The cache test asks only whether a reference is held: a lookup
    // that found nothing leaves it empty (the next lookup searches again), and once it holds a
    // controller it keeps answering with that one until CashClear.
    class ViewExtensions {
      public:
        template <class T>
        static T* GetController(const IView* /*receiver*/) {
            return Lookup<T>(controller);
        }
        // Only the areas whose controllers come and go (ADVGame, EscapeFramework) can clear it.
        static void CashClear() requires Area::kHasCashClear { controller = nullptr; }

        static inline gh::Ref<gh::Component> controller;

        template <class T>
        static T* Lookup(gh::Ref<gh::Component>& cache) {
            if (!cache.IsSet()) cache = gh::FindFirst<T>();
            // A held controller of another type answers nothing, without a new search. A held one
            // that has since been destroyed also answers nothing rather than a dangling pointer.
            return dynamic_cast<T*>(cache.get());
        }
    };

    class AView : public gh::Component, public IView {
      public:
        template <class C = typename Area::ViewController>
        C* controller() const {
            return ViewExtensions::template GetController<C>(this);
        }
    };

    class TemplateFolder {
      public:
        template <class T>
        static T* InstantiateTo(const gh::TemplateRef<T>& componentTemplate, gh::Transform* parent) {
            return Component<T>(
                TemplatePlacement::Place(TemplatePlacement::CopyOf(componentTemplate), parent, true));
        }
        template <class T>
        static T* InstantiateTo(const gh::TemplateRef<T>& componentTemplate) {
            return Component<T>(
                TemplatePlacement::Place(TemplatePlacement::CopyOf(componentTemplate), nullptr, false));
        }
        template <class T>
        static T* InstantiateTo(const gh::TemplateRef<gh::GameObject>& objectTemplate,
                                gh::Transform* parent) {
            return Component<T>(
                TemplatePlacement::Place(TemplatePlacement::CopyOf(objectTemplate), parent, true));
        }
        static gh::GameObject* InstantiateTo(const gh::TemplateRef<gh::GameObject>& objectTemplate,
                                             gh::Transform* parent) {
            return TemplatePlacement::Place(TemplatePlacement::CopyOf(objectTemplate), parent, true);
        }
        static gh::GameObject* InstantiateTo(const gh::TemplateRef<gh::GameObject>& objectTemplate) {
            return TemplatePlacement::Place(TemplatePlacement::CopyOf(objectTemplate), nullptr, false);
        }
        template <class T>
        static T* BuiltinLoadInstantiateTo(const std::string& path, gh::Transform* parent) {
            return Component<T>(
                TemplatePlacement::Place(TemplatePlacement::CopyOfBuiltin(path), parent, true));
        }
        static gh::GameObject* BuiltinLoadInstantiateTo(const std::string& path, gh::Transform* parent) {
            return TemplatePlacement::Place(TemplatePlacement::CopyOfBuiltin(path), parent, true);
        }
        static gh::GameObject* BuiltinLoadInstantiateTo(const std::string& path) {
            return TemplatePlacement::Place(TemplatePlacement::CopyOfBuiltin(path), nullptr, false);
        }

      private:
        template <class T>
        static T* Component(gh::GameObject* copy) {
            if constexpr (std::is_same_v<T, gh::GameObject>)
                return copy;
            else
                return copy ? copy->GetComponent<T>() : nullptr;
        }
    };
};

template <class Area>
LayerFamily<Area>::BaseFactory::~BaseFactory() = default;

}  // namespace Orvo::Layers

// Brings one area's layer types into its namespace under their own names.
#define ORVO_LAYER_FAMILY_TYPES(FamilyType)              \
    using IController = FamilyType::IController;         \
    template <class T>                                   \
    using AController = FamilyType::AController<T>;      \
    using IRepository = FamilyType::IRepository;         \
    using ARepository = FamilyType::ARepository;         \
    using ADataStore = FamilyType::ADataStore;           \
    using IVO = FamilyType::IVO;                         \
    using AVO = FamilyType::AVO;                         \
    using IView = FamilyType::IView;                     \
    using AView = FamilyType::AView;                     \
    using ITransmitter = FamilyType::ITransmitter;       \
    using BaseTransmitter = FamilyType::BaseTransmitter; \
    using BaseFactory = FamilyType::BaseFactory;         \
    using TemplateFolder = FamilyType::TemplateFolder;   \
    using ViewExtensions = FamilyType::ViewExtensions
