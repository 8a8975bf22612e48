// An event of a control: the window binds one of its handlers; the sender is the control.
#pragma once
#include <functional>

class QObject;
using Ereignis = std::function<void(QObject* sender)>;

// Runs the bound handler. An error it lets escape is shown in the error box right here,
// so that it never unwinds through the toolkit's frames; the program goes on.
void ausloesen(const Ereignis& e, QObject* sender);
