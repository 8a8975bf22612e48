// The one window of Phasenlauf: its controls under their layout names, the state all
// parts share, and every handler as a method.
#pragma once
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/ausgabe.h"
#include "platform/bildleinwand.h"
#include "platform/form.h"
#include "platform/panel.h"
#include "platform/spinbutton.h"
#include "platform/steuerelemente.h"
#include "platform/trackbar.h"
#include "platform/zeilenliste.h"
#include "platform/zeitgeber.h"
#include "script/lektionsdatei.h"
#include "sitzung/aktionen.h"
#include "sitzung/sitzung.h"

class Hilfefenster;

class TFInter : public Form {
  public:
    Sitzung sitzung;          // the state the window shows; the widgets mirror it
    bool sperre = false;      // start-up or the loader is configuring the controls
    std::uint64_t stand = 0;  // counts the changes the picture has to show

    // The lines are the items of ListBox1: the built-in lesson unless a test gives one.
    explicit TFInter(const QStringList& skriptzeilen = eingebauteZeilen(), Uhr& uhr = Uhr::echt());
    ~TFInter() override;

    static QStringList eingebauteZeilen();

    void Darstellung(QObject* Sender);  // the state changed: the next frame shows it
    void Darstellungx(Leinwand& canvas);
    void Neuwert(QObject* Sender);
    void P12Groesse(QObject* Sender);  // a new size of the drawing area
    void FormCreate(QObject* Sender);
    void TB1C(QObject* Sender);  // every parameter's track bar
    void S2C(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void r1Click(QObject* Sender);
    void kastenC(QObject* Sender);  // a component's box clicked
    void S13C(QObject* Sender);     // every parameter's spin button
    void Rx1C(QObject* Sender);
    void Rx2C(QObject* Sender);
    void FormShow(QObject* Sender);
    void schaltartC(QObject* Sender);  // "Reihenschaltung" or "Parallelschaltung" chosen

    // The layout's controls; the window owns them all.
    Panel *P5, *P7, *P14, *P11, *P17, *P12;
    PaintBox* PaintBox1;
    ListBox* ListBox1;
    Image* i2;
    SpeedButton* S14;
    Panel *P22, *P23, *P24, *P21, *P20, *P28, *P13, *P19, *P30;
    TrackBar *TB1, *TB2, *TB3, *TB4;
    Label *L2, *L7, *L3, *L8, *L9, *L10, *L11, *L12;
    Label *L14, *L15, *L17, *L18, *tb8x, *tb8y, *L6;
    SpinButton *s13, *s15, *Rx3, *Rx4;
    SpinEdit *Rx1, *rx2;
    Button* D2;
    RadioButton *r1, *R2, *R3, *R4, *R5, *R6, *r7;
    CheckBox *CB1, *CB2, *CB3, *CB4, *CB5, *CB6;
    Panel* Schaltart;  // under the boxes: how the components are connected
    RadioButton *Reihe, *Parallel;
    Panel *P16, *P10, *P30rechts;
    // Each parameter's controls, in the order of parameterliste; the layout's names above
    // are those of R, C, L and f.
    struct Parameterfeld {
        Panel* gruppe;
        TrackBar* regler;
        Label *text, *wert;
        SpinButton* spin;
    };
    std::array<Parameterfeld, parameterAnzahl> parameterfelder{};
    Memo* M2;
    Timer* Timer1;

    std::unique_ptr<QImage> puffer;  // the diagram drawn off screen, 32 bits per pixel
    std::uint64_t pufferStand = ~0u, schirmStand = ~0u;  // the states they last showed

    // The picture of the state as it is now, drawn here if it is out of date: for the
    // screen, the export, the clipboard, the screen reader.
    const QImage& bild();
    void anzeigen();  // the value labels as the next frame shows them
    // The same picture straight into the screen's image of the drawing area; false
    // where it has to go through puffer.
    bool zeichnenIn(QImage& ziel);

    std::function<void()> nachDarstellung;  // told after every change that asks for a picture
    std::function<void()> nachZeichnung;    // told after every drawing of the picture

    // The teacher's desk, from the diagram's context menu or by shortcut.
    QMenu* Kontextmenue = nullptr;
    // The menu's entry of an action (none for the page's own); a view or switch is
    // checked while on, a zoom step off at the last step.
    QAction* aktion(Aktion a) const { return menueAktionen[std::size_t(a)]; }
    void kopieren();
    void bildSpeichern();
    bool bildSpeichernUnter(const QString& datei, QString& fehler);  // PNG or SVG by the name
    bool bildSpeichernUnter(const QString& datei, Bildformat format, const QImage& bild,
                            const Zeichenauftrag& a, QString& fehler);
    void vollbildUmschalten();
    void hilfeZeigen();
    Hilfefenster* hilfe = nullptr;  // made when first asked for
    // The presentation zoom [%] shown, and the one the teacher chose, which full screen
    // leaves for a step of its own and returns to; where it is remembered (none: nowhere).
    int zoom = 100, gewaehlt = 100;
    void zoomen(int prozent);       // shown, not remembered
    void zoomWaehlen(int prozent);  // chosen, and remembered
    void zoomGroesser();
    void zoomKleiner();
    void zoomOriginal();
    static QString einstellungsdateiDesNutzers();
    void einstellungenLaden(const QString& datei);  // and the zoom kept there
    // A teacher's lesson: opened from a file (checked completely first; false and the
    // reason in German, the window untouched), a variant chosen, the state saved as one.
    bool lektionOeffnen(const QString& datei, QString& fehler);
    void lektionAnwenden(const std::vector<std::string>& zeilen,
                         const std::vector<Variante>& varianten);
    void varianteWaehlen(std::size_t index);
    Lektionsstand lektionsstand() const;
    bool lektionSpeichernUnter(const QString& datei, QString& fehler);
    void lektionOeffnenDialog();
    void lektionSpeichernDialog();
    QMenu* aufgabeMenue = nullptr;   // "Aufgabe": one entry per variant, when there are several
    QMenu* beispielMenue = nullptr;  // "Beispiellektionen": the lessons that come with the program

    Zeichenauftrag auftrag() const;  // what the drawing area shows, for export
    bool eventFilter(QObject* o, QEvent* e) override;

  protected:
    // A lesson file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  public:
  private:
    int parameter(QObject* steuerelement) const;  // the row of its track bar or spin button
    // The model changed: the controls follow it, and the picture.
    void modellGeaendert(Aenderung a);
    void spiegeln();
    void reglerSpiegeln();
    bool spiegelt = false;  // the controls are being set from the model: no intents back
    template <class Tun>
    void ladend(QObject* Sender, Tun tun);  // a load: controls held, redrawn whatever happens

    void aufbauen();
    void binden();
    void aktionenEinrichten();
    void selbstAusfuehren(Aktion a);  // what the table leaves to the window
    std::array<QAction*, aktionAnzahl> menueAktionen{};
    void lektionsmenues();  // "Aufgabe" and "Beispiellektionen" in the context menu
    void aufgabenZeigen();  // the variants of the lesson now loaded
    template <class Handler>
    Ereignis handler(Handler h);

    void schieben(TrackBar* T);
    void zeichnen();
    void bildtaktStellen();  // after the sweep or the turning started or stopped
    void bildSchlag();

    BildLeinwand leinwand;
    QImage schaltbildGeraet;  // i2's picture at the device's resolution
    Zeichenvorrat vorrat;     // the drawing's room, kept from one redraw to the next
    QImage zwischenbild;      // a drawing area below the smallest size, drawn at that size
    void zoomAktionenStellen();
    int vollbildStufe() const;
    QString einstellungsdatei;
    Qt::WindowStates vorVollbild;
    QElapsedTimer groessenuhr;  // since F11 or a zoom step was last pressed
    Wecker bildtakt;            // a frame per frame of the screen while things move
};

extern TFInter* FInter;
