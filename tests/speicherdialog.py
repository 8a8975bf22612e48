"""The save dialog as a screen reader and a teacher meet it, through AT-SPI and xdotool.

Run by speicherdialog.sh inside its own D-Bus session and X display."""
import subprocess
import sys
import time

import pyatspi

fenster, zuhause = sys.argv[1], sys.argv[2]
fehler = 0


def pruefe(was, bedingung):
    global fehler
    print(("ok: " if bedingung else "FAILED: ") + was)
    fehler += not bedingung


def alle(knoten):
    yield knoten
    for kind in knoten:
        if kind is not None:
            yield from alle(kind)


def programm():
    for _ in range(600):  # a loaded machine may take long to start it
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "phasenlauf":
                return app
        time.sleep(0.1)
    sys.exit("FAILED: no application Phasenlauf on the AT-SPI bus")


def warte(finde, sekunden=10):
    ende = time.time() + sekunden
    while time.time() < ende:
        gefunden = finde()
        if gefunden:
            return gefunden
        time.sleep(0.1)
    return None


def taste(*tasten):
    subprocess.run(["xdotool", "key", "--window", fenster, *tasten], check=True)


def fokus():
    return subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()


app = programm()
# A click gives the window the keyboard; the keys go to it once it has it.
subprocess.run(["xdotool", "mousemove", "--window", fenster, "600", "600", "click", "1"], check=True)
if not warte(lambda: fokus() == fenster):
    sys.exit("FAILED: the window never got the keyboard")
taste("ctrl+s")
dialog = warte(lambda: next((k for k in alle(app) if k.getRole() == pyatspi.ROLE_DIALOG
                             and k.name.startswith("Bild speichern")), None))
pruefe("Ctrl+S opens the dialog \"Bild speichern\"", dialog is not None)
if dialog is None:
    sys.exit(1)


def knoepfe():
    return {k.name.replace("&", "") for k in alle(dialog) if k.getRole() == pyatspi.ROLE_PUSH_BUTTON}


knoepfe_anfangs = knoepfe()
pruefe(f"its buttons are German ({sorted(knoepfe_anfangs)})", {"Speichern", "Abbrechen"} <= knoepfe_anfangs)
feld = next((k for k in alle(dialog) if k.getRole() == pyatspi.ROLE_TEXT
             and k.getState().contains(pyatspi.STATE_EDITABLE)), None)
pruefe("it has a name field", feld is not None)
pruefe("proposing a name that says what is drawn",
       feld is not None and feld.queryText().getText(0, -1) == "Zeigerdiagramm Reihenschaltung R100 C50 L60 f50.png")

# Into /proc: once the dialog has looked at the folder (its button offers to open it), the
# window keeps answering: asked again and again for a second, each time within 2 s.
feld.queryEditableText().setTextContents("/proc/")
pruefe("the dialog takes /proc/ for a folder", warte(lambda: "Öffnen" in knoepfe()))
zeiten, antworten = [], []
bis = time.time() + 1
while time.time() < bis:
    anfang = time.time()
    bild = next((k for k in alle(app) if k.name == "Zeigerdiagramm"), None)
    antworten.append(bild.description if bild else "")
    zeiten.append(time.time() - anfang)
pruefe(f"after /proc/ the window answers within 2 s ({len(zeiten)} times, at most {max(zeiten):.2f} s)",
       max(zeiten) < 2 and all(a.startswith("Scheitelwerte\nSpannung Ug") for a in antworten))

# "a" where a.png exists: asked first, in German.
feld.queryEditableText().setTextContents(zuhause + "/a")
subprocess.run(["xdotool", "key", "Return"], check=True)  # to the dialog, which has the focus
frage = warte(lambda: next((k for k in alle(app) if k.getRole() == pyatspi.ROLE_LABEL
                            and "existiert bereits" in k.name), None))
pruefe("\"a\" over an existing a.png asks first, in German", frage is not None)
with open(zuhause + "/a.png") as f:
    pruefe("and a.png is still the old file", f.read() == "alt\n")
sys.exit(1 if fehler else 0)
