#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "app/controllers/controller_registry.h"
#include "app/models/model_base.h"
#include "engine/time/scope.h"
#include "utils/session.h"

namespace reef {

/// The base of every controller. It holds the feature's model and speaks to the current game-server session. As a
/// `Scope` it offers timers and listeners (`every`, `after`, `listen`) which, like its push listeners, end when it is
/// reset or destroyed.
class CtrlBase : public std::enable_shared_from_this<CtrlBase>, public Scope {
public:
    virtual ~CtrlBase() = default;

    /// Null for a controller without a model.
    ModelBase* getModel() const { return model_.get(); }

    /// Removes the model's listeners, and this controller's listeners and timers. An override calls it too.
    virtual void reset();

protected:
    /// The second step of construction. Requests can be sent from here on, but not yet from the constructor.
    virtual void onCreate() {}

    void setModel(std::shared_ptr<ModelBase> model) { model_ = std::move(model); }

    /// Listens to a push, or to an event of `Session`. The session must exist.
    template <class Data>
    ListenerHandle addEvent(const Push<Data>& push,
                            std::type_identity_t<std::function<void(const PushEvent<Data>&)>> listener) {
        return currentSession().addEventListener(push, std::move(listener), watch());
    }
    ListenerHandle addEvent(Event<> event, std::function<void()> listener);

    /// Sends on the current session. A pending reply keeps this controller alive, so the callback may capture `this`.
    template <class RequestBody, class Data>
    requires(!std::same_as<RequestBody, NoBody>) void request(const Request<RequestBody, Data>& proto,
                                                              const std::type_identity_t<RequestBody>& body,
                                                              std::type_identity_t<ReplyCallback<Data>> callback = {},
                                                              RequestOptions options = {}) {
        currentSession().request(proto, body, keepingAlive<Data>(std::move(callback)), options);
    }
    template <class Data>
    void request(const Request<NoBody, Data>& proto, std::type_identity_t<ReplyCallback<Data>> callback = {},
                 RequestOptions options = {}) {
        currentSession().request(proto, keepingAlive<Data>(std::move(callback)), options);
    }

    /// For any other callback that must find this controller alive: capture the result beside `this`.
    std::shared_ptr<CtrlBase> keepAlive();

    /// The global `session`; an error when there is none.
    static Session& currentSession();

private:
    template <class Ctrl, class... Args>
    friend std::shared_ptr<Ctrl> makeController(Args&&... args);

    template <class Data>
    ReplyCallback<Data> keepingAlive(ReplyCallback<Data> callback) {
        if (!callback) return {};
        return [alive = keepAlive(), callback = std::move(callback)](const RequestResult<Data>& result) {
            callback(result);
        };
    }

    std::shared_ptr<ModelBase> model_;
};

/// A controller with a model of a known type, made from the constructor's arguments.
template <class Model, class Base = CtrlBase>
class Controller : public Base {
public:
    template <class... Args>
    explicit Controller(Args&&... args) {
        setModel(std::make_shared<Model>(std::forward<Args>(args)...));
    }

    Model& getModel() const { return static_cast<Model&>(*Base::getModel()); }

protected:
    void setModel(std::shared_ptr<Model> model) { Base::setModel(std::move(model)); }
};

/// The one way to make a controller. Those with a key are made by the registry.
template <class Ctrl, class... Args>
std::shared_ptr<Ctrl> makeController(Args&&... args) {
    auto made = std::make_shared<Ctrl>(std::forward<Args>(args)...);
    static_cast<CtrlBase&>(*made).onCreate();
    return made;
}

/// Makes a controller known under its `KEY` from its own file: `const ControllerRegistration<MailCtrl> registration;`.
template <class Ctrl>
struct ControllerRegistration {
    explicit ControllerRegistration(std::string_view module = Ctrl::KEY) {
        registeredControllers()[module] = []() -> std::shared_ptr<CtrlBase> { return makeController<Ctrl>(); };
    }
};

/// The application's controller of a key, made on first use.
std::shared_ptr<CtrlBase> controller(std::string_view key);

template <class Ctrl>
std::shared_ptr<Ctrl> controller() {
    return std::static_pointer_cast<Ctrl>(controller(Ctrl::KEY));
}

/// The model lives as long as its controller: whoever keeps it beyond this frame keeps `controller<Ctrl>()` too.
template <class Ctrl>
auto& modelOf() {
    return controller<Ctrl>()->getModel();
}

}  // namespace reef
