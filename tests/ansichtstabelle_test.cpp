#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "diagram/diagramm.h"

namespace {

// Each view found by the name the command line and the address give it, and each drawing
// its own CSV: the header tells the three apart.
TEST(Ansichtstabelle, NamenUndSpaltenJeAnsicht) {
    struct Fall {
        const char* option;
        Ansichtsart art;
        const char* kopf;  // the CSV's header for the three components in a row
    } const faelle[] = {
        {"zeit", Ansichtsart::zeit, "t in ms,u in V,uR in V,uC in V,uL in V,i in A\n"},
        {"resonanz", Ansichtsart::resonanz, "f in Hz,I in A,UR in V,UC in V,UL in V\n"},
        {"leistung", Ansichtsart::leistung, "t in ms,u in V,i in A,p in W\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.option);
        const Ansicht* a = ansichtNamens(fall.option);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->art, fall.art);
        EXPECT_EQ(&ansicht(fall.art), a);
        Ansichten v;
        v.art = fall.art;
        const std::string csv =
            messreihe({{100, 50, 60, 50, true, true, true}, v}, Csvform::international);
        EXPECT_EQ(csv.substr(0, csv.find('\n') + 1), fall.kopf);
    }
    for (const char* fremd : {"", "drehen", "Resonanz", "zeit "})
        EXPECT_EQ(ansichtNamens(fremd), nullptr) << fremd;
}

// A block of the value table keeps a tenth row (it once dropped it without a word), and
// one row more than its room is refused, not lost.
TEST(Ansichtstabelle, TabellenblockBehaeltJedeZeileOderWeistSieAb) {
    Diagramm::Block b;
    for (int i = 0; i < 10; ++i) b("Zeile", "V/A", clBlack, i);
    ASSERT_EQ(b.zeilen.size(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(b.zeilen[i].wert, i);
    while (b.zeilen.size() < decltype(b.zeilen)::kapazitaet)
        b("Spannung", Groessenart::spannung, clBlue, 1);
    EXPECT_THROW(b("eine zu viel", "V/A", clBlack, 0), std::length_error);
    EXPECT_EQ(b.zeilen.size(), decltype(b.zeilen)::kapazitaet);
    EXPECT_EQ(b.zeilen.back().einheit, "V");  // a voltage's unit from its kind
}

}  // namespace
