// The window's pictures.
#pragma once
#include <QIcon>
#include <QImage>

QImage schaltbild();  // the circuit, 108 × 72, in 32 bits per pixel
QImage glyphe();      // the header button's axes and sine, 20 × 20, silver transparent
QIcon programmsymbol();
