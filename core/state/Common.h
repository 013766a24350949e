#pragma once

#include "ui/Guarded.h"

#include <QObject>
#include <QString>
#include <utility>

namespace core {

// The one report of a failure trapped by an event handler: the failure's
// description in a message box with the critical icon, one OK button and the
// title "Error occured". It rolls nothing back and closes nothing.
void ShowError(const QString& description);

// Runs an event handler's body and reports any failure through ShowError.
// Whatever the body opened with RAII (a transaction) is rolled back first,
// as the stack unwinds.
template <class F> bool guarded(F&& body) {
    try {
        std::forward<F>(body)();
        return true;
    } catch (...) {
        ShowError(ui::currentFailure());
        return false;
    }
}

// The same for a handler that hands back a result (a lookup's "found"): the
// body's result, or `fallback` after the failure was reported.
template <class T, class F> T guardedOr(T fallback, F&& body) {
    try {
        return std::forward<F>(body)();
    } catch (...) {
        ShowError(ui::currentFailure());
        return fallback;
    }
}

// Wires a signal to an event handler of the receiver, run under the error
// report as every handler is. The handler takes the signal's leading
// arguments, or none.
template <class Sender, class Signal, class Receiver, class Base, class... Args>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver,
                                       void (Base::*handler)(Args...),
                                       Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(
        sender, signal, receiver,
        [receiver, handler](Args... args) { guarded([&] { (receiver->*handler)(args...); }); },
        type);
}

} // namespace core
