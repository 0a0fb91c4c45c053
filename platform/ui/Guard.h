#pragma once

#include <utility>

// The one way into a handler. Qt must never see an exception: every signal binding, event
// override and event filter that runs handler code goes through guarded(), which hands what
// escapes to the module application's exception handler (ModuleApplication::handleException).
//
//     connect(B_Sair, &SpeedButton::clicked, this, guard([this] { B_SairClick(B_Sair); }));
//     void focusOutEvent(QFocusEvent *e) override { guarded([&] { checkRange(); }); }

namespace platform::ui {

// Routes the exception being handled; call only inside a catch block.
void handleCurrentException() noexcept;

template<class Action> void guarded(Action &&action) noexcept
{
    try {
        std::forward<Action>(action)();
    } catch (...) {
        handleCurrentException();
    }
}

namespace detail {

template<class Handler, class Class, class Result, class... Args>
auto guardWith(Handler handler, Result (Class::*)(Args...) const)
{
    return [handler = std::move(handler)](Args... args) {
        guarded([&] { handler(std::forward<Args>(args)...); });
    };
}

template<class Handler, class Class, class Result, class... Args>
auto guardWith(Handler handler, Result (Class::*)(Args...))
{
    return [handler = std::move(handler)](Args... args) mutable {
        guarded([&] { handler(std::forward<Args>(args)...); });
    };
}

} // namespace detail

// A slot with the handler's own parameters that runs it through guarded().
template<class Handler> auto guard(Handler handler)
{
    return detail::guardWith(std::move(handler), &Handler::operator());
}

} // namespace platform::ui
