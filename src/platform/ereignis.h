// An event of a control: the window binds one of its handlers; the sender is the control.
#pragma once
#include <functional>

class QObject;
using Ereignis = std::function<void(QObject* sender)>;

inline void ausloesen(const Ereignis& e, QObject* sender) {
    if (e) e(sender);
}
