/*
 * Gives each layer's base class a typed pointer to the layers it calls. An accessor on the base
 * asks a static helper class, whose cache searches on first use and then reuses the object found.
 * The caches are static, so all objects of a layer share one answer, yet each helper keeps its
 * own, filled and reset apart from the others. An accessor returns null while no search is
 * installed, when the search finds nothing, or once the object found has been destroyed.
 */
#pragma once
// The out-game layer bases: input enters at a Recepter, goes to the Controller, the Repository and
// its data stores; results leave through the Transmitter, the Presenter and the Views.
#include "core/OutGameLookup.h"
#include "engine/scene/DataAsset.h"

namespace WVRNEscapeOut {

// Declarations are enough here: the caches keep and return plain pointers, and the installed
// search supplies the typed one, so nothing converts from a component.
class IEscapeOutController;
class IEscapeOutTransmitter;
class IEscapeOutRepository;
class IEscapeOutPresenter;

class BaseRecepterExtensions {
  public:
    static IEscapeOutController* GetController() { return controller.Get(); }
    static inline OutGameCache<IEscapeOutController> controller;
};
// The two caches fill separately, so one pointer can be null while the other is already found.
class BaseControllerExtensions {
  public:
    static IEscapeOutTransmitter* GetTransmitter() { return transmitter.Get(); }
    static IEscapeOutRepository* GetRepository() { return repository.Get(); }
    static inline OutGameCache<IEscapeOutTransmitter> transmitter;
    static inline OutGameCache<IEscapeOutRepository> repository;
};
// Does not share the controller's Transmitter cache: after a Reset there, this one still answers
// from what it holds.
class BaseRepositoryExtensions {
  public:
    static IEscapeOutTransmitter* GetTransmitter() { return transmitter.Get(); }
    static inline OutGameCache<IEscapeOutTransmitter> transmitter;
};
class BasePresenterExtensions {
  public:
    static IEscapeOutTransmitter* GetTransmitter() { return transmitter.Get(); }
    static inline OutGameCache<IEscapeOutTransmitter> transmitter;
};
class BaseViewExtensions {
  public:
    static IEscapeOutPresenter* GetPresenter() { return presenter.Get(); }
    static inline OutGameCache<IEscapeOutPresenter> presenter;
};
class BaseActoreExtensions {
  public:
    static IEscapeOutRepository* GetRepository() { return repository.Get(); }
    static inline OutGameCache<IEscapeOutRepository> repository;
};
class BaseEntityExtensions {
  public:
    static IEscapeOutRepository* GetRepository() { return repository.Get(); }
    static inline OutGameCache<IEscapeOutRepository> repository;
};

class BaseRecepter : public gh::Component {
  public:
    IEscapeOutController* Controller() const { return BaseRecepterExtensions::GetController(); }
};
class BaseController : public gh::Component {
  public:
    IEscapeOutTransmitter* Transmitter() const { return BaseControllerExtensions::GetTransmitter(); }
    IEscapeOutRepository* Repository() const { return BaseControllerExtensions::GetRepository(); }
};
class BaseRepository : public gh::Component {
  public:
    IEscapeOutTransmitter* Transmitter() const { return BaseRepositoryExtensions::GetTransmitter(); }
};
class BaseTransmitter : public gh::Component {};
class BasePresenter : public gh::Component {
  public:
    IEscapeOutTransmitter* Transmitter() const { return BasePresenterExtensions::GetTransmitter(); }
};
class BaseView : public gh::Component {
  public:
    IEscapeOutPresenter* Presenter() const { return BaseViewExtensions::GetPresenter(); }
};
// A plain class, not a component; the virtual destructor lets a derived object be deleted through
// a base pointer.
class BaseActore {
  public:
    virtual ~BaseActore() = default;
    IEscapeOutRepository* Repository() const { return BaseActoreExtensions::GetRepository(); }
};
class BaseEntity {
  public:
    virtual ~BaseEntity() = default;
    IEscapeOutRepository* Repository() const { return BaseEntityExtensions::GetRepository(); }
};
class BaseDataStore : public gh::DataAsset {};

}  // namespace WVRNEscapeOut
