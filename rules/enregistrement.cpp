/*
 * Converts a move to and from a record of fixed layout: four 16-bit coordinates, three 32-bit
 * numbers and six 32-bit flags, 44 bytes in all. Encoder and Decoder must visit the fields in the
 * same order. Decoder yields a move only when each field is in range.
 */
#include "rules/enregistrement.h"

#include <algorithm>

#include "rules/octets.h"
#include "rules/roque.h"

namespace {

// This order is part of the file format: changing it would mix up the flags of existing records.
constexpr std::array<T_Drapeau, 6> DRAPEAUX = {
    &T_Booleens_roques::Deplace_RN,  &T_Booleens_roques::Deplace_TNG,
    &T_Booleens_roques::Deplace_TND, &T_Booleens_roques::Deplace_RB,
    &T_Booleens_roques::Deplace_TBG, &T_Booleens_roques::Deplace_TBD,
};

constexpr bool Entre(int Premier, int Valeur, int Dernier) {
    return Premier <= Valeur && Valeur <= Dernier;
}

// Checks ranges only, not whether the move fits a position. A new move type must lie between the
// two named here to be accepted.
bool Dans_les_limites(const T_Coup& Coup) {
    const auto Est_booleen = [&](T_Drapeau Drapeau) {
        return Entre(FAUX, Coup.Ancien_booleens.*Drapeau, VRAI);
    };
    return Sur_le_plateau(Coup.Depart) && Sur_le_plateau(Coup.Arrivee) &&
           Entre(DEPLACEMENT, Coup.Type_coup, PRISE_ET_PROMOTION_CAVALIER) &&
           Entre(TOU1N, Coup.Piece_dep, TOU2B) && Entre(TOU1N, Coup.Piece_arr, TOU2B) &&
           std::ranges::all_of(DRAPEAUX, Est_booleen);
}

}  // namespace

T_Enregistrement Encoder(const T_Coup& Coup) {
    T_Enregistrement Enregistrement{};
    C_Ecriture Ecriture(Enregistrement);
    for (const T_Position Case : {Coup.Depart, Coup.Arrivee}) {
        Ecriture.Mot16(Case.Ligne);
        Ecriture.Mot16(Case.Colonne);
    }
    Ecriture.Mot32(Coup.Type_coup);
    Ecriture.Mot32(Coup.Piece_dep);
    // Without a capture, whatever Piece_arr holds is kept out of the record.
    Ecriture.Mot32(Est_prise(Coup.Type_coup) ? Coup.Piece_arr : 0);
    for (const T_Drapeau Drapeau : DRAPEAUX) Ecriture.Mot32(Coup.Ancien_booleens.*Drapeau);
    return Enregistrement;
}

std::optional<T_Coup> Decoder(const T_Enregistrement& Enregistrement) {
    T_Coup Coup{};
    C_Lecture Lecture(Enregistrement);
    for (T_Position* Case : {&Coup.Depart, &Coup.Arrivee}) {
        Case->Ligne = Lecture.Mot16();
        Case->Colonne = Lecture.Mot16();
    }
    Coup.Type_coup = T_Type_coup{Lecture.Mot32()};
    Coup.Piece_dep = T_Indice_Pieces{Lecture.Mot32()};
    // Read even when it is not used, so that the flags after it stay aligned.
    const T_Indice_Pieces Piece_arr{Lecture.Mot32()};
    if (Est_prise(Coup.Type_coup)) Coup.Piece_arr = Piece_arr;
    for (const T_Drapeau Drapeau : DRAPEAUX) {
        Coup.Ancien_booleens.*Drapeau = T_Booleen{Lecture.Mot32()};
    }
    return Dans_les_limites(Coup) ? std::optional(Coup) : std::nullopt;
}
