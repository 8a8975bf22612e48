// The window's pictures.
#pragma once
#include <QIcon>
#include <QImage>

QImage schaltbild();  // the circuit, 108 × 72, in 32 bits per pixel
// The circuit picture at a device's resolution: scaled smoothly where the ratio is not 1.
QImage schaltbildBei(double skala);
QImage glyphe();      // the header button's axes and sine, 20 × 20, silver transparent
QIcon programmsymbol();
