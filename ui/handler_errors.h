#pragma once

#include <QEvent>
#include <exception>
#include <utility>

// An exception must not unwind through Qt's own frames (the signal that called a handler,
// the widget's event function). A handler's error is therefore caught at the handler and
// handed to the application object as an event; the application rethrows it where it
// delivers that event, in notify(), and reports it there like any error that escaped an
// event handler.
class HandlerErrorEvent : public QEvent {
public:
    static const QEvent::Type kType;
    explicit HandlerErrorEvent(std::exception_ptr error)
        : QEvent(kType), error_(std::move(error)) {}
    [[noreturn]] void Rethrow() const { std::rethrow_exception(error_); }

private:
    std::exception_ptr error_;
};

// Posts the error to the application object; without one, rethrows it.
void ForwardHandlerError(std::exception_ptr error);

template <class Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ForwardHandlerError(std::current_exception());
    }
}
