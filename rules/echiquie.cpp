#include "rules/echiquie.h"

#include <cstring>

void C_Piece::Set(T_Couleur C, T_Modele M, short Abs, short Ord, T_Booleen B) {
    Couleur = C;
    Modele = M;
    Position = {.Ligne = Ord, .Colonne = Abs};
    Pris = B;
}

void C_Echiquier::Initialiser() {
    Initialiser_toutes_pieces();
    Initialiser_booleens_roques();
    Construire();
}

void C_Echiquier::Initialiser_toutes_pieces() {
    constexpr T_Modele FIGURES[COTE] = {TOUR, CAVALIER, FOU, REINE, ROI, FOU, CAVALIER, TOUR};
    for (short Colonne = 0; Colonne < COTE; ++Colonne) {
        Piece[TOU1N + Colonne].Set(NOIR, FIGURES[Colonne], Colonne, 0, FAUX);
        Piece[PIO1N + Colonne].Set(NOIR, PION, Colonne, 1, FAUX);
        Piece[PIO1B + Colonne].Set(BLANC, PION, Colonne, 6, FAUX);
        Piece[TOU1B + Colonne].Set(BLANC, FIGURES[Colonne], Colonne, 7, FAUX);
    }
}

void C_Echiquier::Initialiser_booleens_roques() {
    Booleens_roques = {FAUX, FAUX, FAUX, FAUX, FAUX, FAUX};
}

void C_Echiquier::Construire() {
    for (int Colonne = 0; Colonne < COTE; ++Colonne) {
        for (int Ligne = 0; Ligne < COTE; ++Ligne) {
            Config_Modele[Colonne][Ligne] = RIEN;
            Config_Couleur[Colonne][Ligne] = AUCUNE;
            Config_Piece[Colonne][Ligne] = {};
        }
    }
    for (int Numero = 0; Numero < NB_PIECES; ++Numero) {
        if (Piece[Numero].Pris) continue;
        const auto [Ligne, Colonne] = Piece[Numero].Position;
        Config_Modele[Colonne][Ligne] = Piece[Numero].Modele;
        Config_Couleur[Colonne][Ligne] = Piece[Numero].Couleur;
        Config_Piece[Colonne][Ligne] = T_Indice_Pieces{Numero};
    }
}

void C_Echiquier::Construire_Config_Echec(const Liste_de_coups* Liste) {
    std::memset(Config_Echec, 0, sizeof Config_Echec);
    for (const S_Coup_chaine* Noeud = Liste->Tete_liste; Noeud; Noeud = Noeud->Suivant) {
        const T_Coup& Coup = Noeud->Coup;
        if (Est_prise(Coup.Type_coup)) ++Config_Echec[Coup.Arrivee.Colonne][Coup.Arrivee.Ligne];
    }
}
