// Sets of squares, one bit a square.
#pragma once

#include <bit>
#include <cstdint>

#include "rules/types.h"

using T_Cases = std::uint64_t;

constexpr T_Cases TOUTES_LES_CASES = ~T_Cases{0};

// The bits run down each column in turn: a byte is a column.
constexpr T_Cases Seule(T_Position Case) {
    return T_Cases{1} << (Case.Colonne * COTE + Case.Ligne);
}

constexpr T_Cases Rangee(int Ligne) {
    return T_Cases{0x0101010101010101} << Ligne;
}

// Sums the bits by twos, fours and eights. On a plain x86-64, std::popcount is a library call
// that costs twice as much.
constexpr int Nombre_de(T_Cases Cases) {
    Cases -= (Cases >> 1) & 0x5555555555555555;
    Cases = (Cases & 0x3333333333333333) + ((Cases >> 2) & 0x3333333333333333);
    Cases = (Cases + (Cases >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((Cases * 0x0101010101010101) >> 56);
}

template <class T_Action>
constexpr void Pour_chaque_case(T_Cases Cases, T_Action Action) {
    for (; Cases != 0; Cases &= Cases - 1) {
        const int Bit = std::countr_zero(Cases);
        Action(Case_en(Bit & 7, Bit >> 3));
    }
}

// A step across the board, in rows and columns.
struct T_Pas {
    int inc_l;
    int inc_c;

    // The squares on which the step can land without having crossed the top or the bottom edge.
    constexpr T_Cases Sans_deborder() const {
        return Rangee(0) * (inc_l > 0 ? (0xFFU << inc_l) & 0xFFU : 0xFFU >> -inc_l);
    }

    // Shifts the bits by a number of steps, regardless of those edges.
    constexpr T_Cases Reporter(T_Cases Cases, int Fois) const {
        const int Ecart = Fois * (inc_c * COTE + inc_l);
        return Ecart > 0 ? Cases << Ecart : Cases >> -Ecart;
    }
};

constexpr T_Position operator+(T_Position Case, T_Pas Pas) {
    return Case_en(Case.Ligne + Pas.inc_l, Case.Colonne + Pas.inc_c);
}

// The squares one step further.
constexpr T_Cases Decaler(T_Cases Cases, T_Pas Pas) {
    return Pas.Reporter(Cases, 1) & Pas.Sans_deborder();
}

// The squares reached by repeating a step, up to and including the first that is not empty.
// Leaps of one, two and four steps add up to any distance on the board.
constexpr T_Cases Glisser(T_Cases Cases, T_Pas Pas, T_Cases Vides) {
    T_Cases Voie_libre = Vides & Pas.Sans_deborder();  // where the next leap may land
    for (int Bond = 1; Bond < COTE; Bond *= 2) {
        Cases |= Pas.Reporter(Cases, Bond) & Voie_libre;
        Voie_libre &= Pas.Reporter(Voie_libre, Bond);
    }
    return Decaler(Cases, Pas);
}
