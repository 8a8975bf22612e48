"""What a screen reader sees of the running window, through AT-SPI.

Run by bildschirmleser.sh inside its own D-Bus session and X display."""
import sys
import time

import pyatspi


def finde_programm():
    for _ in range(600):  # a loaded machine may take long to start it
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "phasenlauf":
                return app
        time.sleep(0.1)
    sys.exit("FAILED: no application Phasenlauf on the AT-SPI bus")


def alle(knoten):
    yield knoten
    for kind in knoten:
        if kind is not None:
            yield from alle(kind)


def nach_name(app):
    return {k.name: k for k in alle(app) if k.name}


fehler = 0


def pruefe(was, bedingung):
    global fehler
    print(("ok: " if bedingung else "FAILED: ") + was)
    fehler += not bedingung


app = finde_programm()
namen = nach_name(app)
for name, rolle in [("R (Ohm)", pyatspi.ROLE_SLIDER), ("C (µF)", pyatspi.ROLE_SLIDER),
                    ("L (mH)", pyatspi.ROLE_SLIDER), ("f (Hz)", pyatspi.ROLE_SLIDER),
                    ("Verzögerung", pyatspi.ROLE_SPIN_BUTTON),
                    ("Schrittweite", pyatspi.ROLE_SPIN_BUTTON),
                    ("Simulation", pyatspi.ROLE_PUSH_BUTTON),
                    ("Kondensator", pyatspi.ROLE_CHECK_BOX),
                    ("R ändern", pyatspi.ROLE_RADIO_BUTTON)]:
    pruefe(f"{name} is there as {pyatspi.Role(rolle)}",
           name in namen and namen[name].getRole() == rolle)
pruefe("R (Ohm) reports its value 100",
       "R (Ohm)" in namen and namen["R (Ohm)"].queryValue().currentValue == 100)
pruefe("the spin button is named after R", "R (Ohm) höher oder niedriger" in namen)
pruefe("and announced as a button", "R (Ohm) höher oder niedriger" in namen and
       namen["R (Ohm) höher oder niedriger"].getRole() == pyatspi.ROLE_PUSH_BUTTON)
stumm = [k for k in alle(app) if k.getRole() == pyatspi.ROLE_LABEL and not k.name
         and k.getState().contains(pyatspi.STATE_SHOWING)]
pruefe(f"no unnamed label is shown ({len(stumm)})", not stumm)

bild = namen.get("Zeigerdiagramm")
pruefe("the diagram is there", bild is not None)
zeilen = bild.description.split("\n") if bild else []
pruefe("its text says what the numbers are, then the table's first row",
       zeilen[:2] == ["Scheitelwerte", "Spannung Ug: 10 V"])
pruefe("and holds the phase angle", "Phasenwinkel: -24,138 °" in zeilen)

# Uncheck the capacitor as a screen reader user would: by its action.
box = namen["Kondensator"]
box.queryAction().doAction(0)
for _ in range(50):
    zeilen = bild.description.split("\n")
    if not any(z.startswith("Spannung UC") for z in zeilen):
        break
    time.sleep(0.1)
pruefe("the text follows the redraw: no Spannung UC without the capacitor",
       not any(z.startswith("Spannung UC") for z in zeilen) and "Widerstand R: 100 V/A" in zeilen)
sys.exit(1 if fehler else 0)
