/*
 * Turns chess moves and boards into text and back, so that a test can state them as strings. No
 * word is parsed into a move: T_Partie_jouee writes out the legal moves with Noter and plays the
 * one whose text equals the word. Playing it updates board, list and side to move together, and
 * the next word is matched against that new state.
 */
#include "tests/support/notation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "rules/enregistrement.h"

namespace {

[[noreturn]] void Refuser(const std::string& Mot) {
    std::fprintf(stderr, "impossible here: %s\n", Mot.c_str());
    std::abort();
}

std::string Nom_de(T_Position Case) {
    // Row 0 is the eighth rank: Ligne 6, Colonne 4 gives '8' - 6 = '2', hence "e2".
    return {static_cast<char>('a' + Case.Colonne), static_cast<char>('8' - Case.Ligne)};
}

}  // namespace

std::string Noter(const T_Coup& Coup) {
    std::string Texte = Nom_de(Coup.Depart) + Nom_de(Coup.Arrivee);
    // NOIR only selects the lower-case letters, so White's promotions also read "e7e8q".
    if (Est_promotion(Coup.Type_coup)) Texte += Lettre(NOIR, Modele_promu(Coup.Type_coup));
    return Texte;
}

std::string Noter(const Liste_de_coups& Liste) {
    std::string Texte;
    for (const S_Coup_chaine* Noeud = Liste.Tete(); Noeud; Noeud = Noeud->Suivant) {
        if (!Texte.empty()) Texte += ' ';
        Texte += Noter(Noeud->Coup);
    }
    return Texte;
}

T_Position Case_nommee(std::string_view Nom) {
    // Nom needs at least two characters, and its range is not checked.
    return Case_en('8' - Nom[1], Nom[0] - 'a');
}

T_Partie_jouee::T_Partie_jouee(const std::string& Coups) {
    std::istringstream Mots(Coups);
    for (std::string Mot; Mots >> Mot;) {
        Liste_de_coups Legaux;
        Echiquier.Coups_possibles(Trait, &Legaux, AVEC_TER);
        const T_Coup* Coup = Legaux.Trouver([&](const T_Coup& C) { return Noter(C) == Mot; });
        if (!Coup) Refuser(Mot);
        Jouer(*Coup);
    }
}

void T_Partie_jouee::Jouer(const T_Coup& Coup) {
    Echiquier.Jouer(Coup);
    Liste.Empiler_coup(Coup);
    Trait = Adversaire(Trait);
}

C_Echiquier Position_de(const std::string& Pieces) {
    C_Echiquier Echiquier;
    Echiquier.Booleens_roques = {VRAI, VRAI, VRAI, VRAI, VRAI, VRAI};
    // Pris here marks a piece as still unplaced. Each word takes the first such piece of its
    // letter and clears the flag, so a second "P" gets another pawn.
    for (C_Piece& Piece : Echiquier.Piece) Piece.Pris = VRAI;
    std::istringstream Mots(Pieces);
    for (std::string Mot; Mots >> Mot;) {
        C_Piece* Piece = std::ranges::find_if(Echiquier.Piece, [&](const C_Piece& P) {
            return P.Pris && Lettre(P.Couleur, P.Modele) == Mot[0];
        });
        if (Piece == std::end(Echiquier.Piece)) Refuser(Mot);
        Piece->Position = Case_nommee(Mot.substr(1));
        Piece->Pris = FAUX;
    }
    Echiquier.Construire();
    return Echiquier;
}

char Lettre(T_Couleur Couleur, T_Modele Modele) {
    // The values of T_Modele index these strings, so both must keep the same order; index 6 gives
    // the full stop for either colour.
    return (Couleur == BLANC ? "PRNBQK." : "prnbqk.")[Modele];
}

std::string Diagramme(const C_Echiquier& Echiquier) {
    std::string Texte;
    for (int Ligne = 0; Ligne < COTE; ++Ligne) {
        for (int Colonne = 0; Colonne < COTE; ++Colonne) {
            Texte +=
                Lettre(Echiquier.Couleur_en(Colonne, Ligne), Echiquier.Modele_en(Colonne, Ligne));
        }
        Texte += '\n';
    }
    return Texte;
}

std::string Octets_de(const T_Coup& Coup) {
    const T_Enregistrement Enregistrement = Encoder(Coup);
    // Built from a range, so a zero byte does not end the string.
    return {Enregistrement.begin(), Enregistrement.end()};
}

std::string Octets_de(const std::string& Coups) {
    const T_Partie_jouee Partie(Coups);
    std::string Octets;
    for (auto* Noeud = Partie.Liste.Tete(); Noeud; Noeud = Noeud->Suivant) {
        Octets += Octets_de(Noeud->Coup);
    }
    return Octets;
}
