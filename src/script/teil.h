// The controls a lesson speaks of, by their names in the window's layout.
#pragma once

enum class Teil {
    TB1,
    TB2,
    TB3,
    TB4,  // track bars of R, C, L, f
    L2,
    L3,
    L9,
    L11,  // their captions
    L7,
    L8,
    L10,
    L12,
    L15,
    L18,  // value labels and the frequency group's extra labels
    CB1,
    CB2,
    CB3,
    CB4,
    CB5,
    CB6,  // check boxes: resistor, capacitor, coil, three spare
    r1,
    R2,
    R3,
    R4,
    R5,
    R6,  // radio buttons: which parameter the sweep moves
    P23,
    P24,
    P21,
    P20,
    P28,
    P13,
    P19,  // groups: R, C, L, f, sweep, radio buttons, boxes
};
