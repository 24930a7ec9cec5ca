/*
 * Sets up the pieces and derives from them the tables that describe the board square by square.
 * Construire rebuilds these from nothing, while Lever and Poser update one piece's square through
 * Inscrire. A piece must be lifted before its position or Pris changes and put down afterwards,
 * because both find the square in Piece.
 */
#include "rules/echiquie.h"

#include <cstring>
#include <utility>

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

// Index and column advance together: the black queen is TOU1N + 3. The tables stay stale until
// Construire runs.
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
    std::memset(Occupants, 0, sizeof Occupants);
    std::memset(Cases_par_couleur, 0, sizeof Cases_par_couleur);
    std::memset(Cases_par_modele, 0, sizeof Cases_par_modele);
    Cases_partagees = 0;
    // Every square starts in the "empty" sets, in agreement with the tables filled below, because
    // Inscrire removes a square only from the set of its former value.
    Cases_par_couleur[AUCUNE] = Cases_par_modele[RIEN] = TOUTES_LES_CASES;
    Pour_chaque_case(TOUTES_LES_CASES, [this](T_Position Case) {
        Config_Modele[Case.Colonne][Case.Ligne] = RIEN;
        Config_Couleur[Case.Colonne][Case.Ligne] = AUCUNE;
        Config_Piece[Case.Colonne][Case.Ligne] = {};
    });
    for (int Numero = 0; Numero < NB_PIECES; ++Numero) Poser(T_Indice_Pieces{Numero});
}

void C_Echiquier::Lever(T_Indice_Pieces Numero) {
    const T_Position Case = Piece[Numero].Position;
    Occupants[Case.Colonne][Case.Ligne] &= ~(1U << Numero);
    Inscrire(Case);
}

void C_Echiquier::Poser(T_Indice_Pieces Numero) {
    // A taken piece still has a position, but must not occupy it.
    if (Piece[Numero].Pris) return;
    const T_Position Case = Piece[Numero].Position;
    Occupants[Case.Colonne][Case.Ligne] |= 1U << Numero;
    Inscrire(Case);
}

// Brings one square of the tables into line with its occupants.
void C_Echiquier::Inscrire(T_Position Case) {
    const auto [Ligne, Colonne] = Case;
    const std::uint32_t Presents = Occupants[Colonne][Ligne];
    // Picks the highest bit: for pieces 3 and 20, 11 leading zeros give 31 - 11 = 20. Zero is
    // handled apart, as it would give -1.
    const T_Indice_Pieces Numero{Presents ? NB_PIECES - 1 - std::countl_zero(Presents) : 0};
    const T_Couleur Couleur = Presents ? Piece[Numero].Couleur : AUCUNE;
    const T_Modele Modele = Presents ? Piece[Numero].Modele : RIEN;
    Config_Piece[Colonne][Ligne] = Numero;
    // The exchange yields the old colour. Clearing before setting keeps the square when the colour
    // is unchanged.
    Cases_par_couleur[std::exchange(Config_Couleur[Colonne][Ligne], Couleur)] &= ~Seule(Case);
    Cases_par_couleur[Couleur] |= Seule(Case);
    Cases_par_modele[std::exchange(Config_Modele[Colonne][Ligne], Modele)] &= ~Seule(Case);
    Cases_par_modele[Modele] |= Seule(Case);
    Cases_partagees &= ~Seule(Case);
    // Removing the lowest bit leaves something only if there are two or more occupants.
    if (Presents & (Presents - 1)) Cases_partagees |= Seule(Case);
}

void C_Echiquier::Construire_Config_Echec(const Liste_de_coups* Liste) {
    std::memset(Config_Echec, 0, sizeof Config_Echec);
    for (const S_Coup_chaine* Noeud = Liste->Tete_liste; Noeud; Noeud = Noeud->Suivant) {
        const T_Coup& Coup = Noeud->Coup;
        if (Est_prise(Coup.Type_coup)) ++Config_Echec[Coup.Arrivee.Colonne][Coup.Arrivee.Ligne];
    }
}
