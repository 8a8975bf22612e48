/*
 * Calls a bound handler, if any, and passes a std::exception to Anwendung::zeigeFehler.
 */
#include "platform/ereignis.h"

#include "platform/anwendung.h"

void ausloesen(const Ereignis& e, QObject* sender) {
    if (!e) return;
    try {
        e(sender);
    } catch (const std::exception& fehler) {
        Anwendung::zeigeFehler(fehler);
    }
}
