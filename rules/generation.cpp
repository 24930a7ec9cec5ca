// Listing the moves of a position.
#include <span>

#include "rules/echiquie.h"
#include "rules/roque.h"

namespace {

struct T_Pas {
    int inc_l;
    int inc_c;
};

constexpr T_Pas PAS_DE_LA_TOUR[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
constexpr T_Pas PAS_DU_FOU[] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
constexpr T_Pas PAS_DU_CAVALIER[] = {{-1, -2}, {-2, -1}, {-2, 1}, {-1, 2},
                                     {1, 2},   {2, 1},   {2, -1}, {1, -2}};
constexpr T_Pas PAS_DU_ROI[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                {1, 1},   {1, 0},  {1, -1}, {0, -1}};

constexpr T_Position operator+(T_Position Case, T_Pas Pas) {
    return Case_en(Case.Ligne + Pas.inc_l, Case.Colonne + Pas.inc_c);
}

// Appends the moves of one piece to a list.
class C_Generateur {
public:
    C_Generateur(const C_Echiquier& E, int Numero, Liste_de_coups* L, T_Methode M)
        : Echiquier(E), La_piece(E.Piece[Numero]), Liste(L), Methode(M) {
        Un_coup.Depart = La_piece.Position;
        Un_coup.Piece_dep = T_Indice_Pieces{Numero};
        Un_coup.Ancien_booleens = E.Booleens_roques;
    }

    void Generer() {
        switch (La_piece.Modele) {
            case PION: return Pion();
            case TOUR: return Rayons(PAS_DE_LA_TOUR, COTE);
            case FOU: return Rayons(PAS_DU_FOU, COTE);
            case CAVALIER: return Rayons(PAS_DU_CAVALIER, 1);
            case REINE: Rayons(PAS_DU_FOU, COTE); return Rayons(PAS_DE_LA_TOUR, COTE);
            case ROI:
                Rayons(PAS_DU_ROI, 1);
                Roque(GRAND_ROQUE);
                return Roque(PETIT_ROQUE);
            default: return;
        }
    }

private:
    T_Couleur Couleur_en(T_Position Case) const {
        return Echiquier.Couleur_en(Case.Colonne, Case.Ligne);
    }

    void Offrir(T_Position Arrivee, T_Type_coup Type) {
        Un_coup.Arrivee = Arrivee;
        Un_coup.Type_coup = Type;
        Un_coup.Piece_arr = Echiquier.Config_Piece[Arrivee.Colonne][Arrivee.Ligne];
        if (Methode != SANS_TER && !Echiquier.Est_legal(Un_coup, La_piece.Couleur)) return;
        Liste->Empiler_coup(Un_coup);
        if (!Est_promotion(Type)) return;
        Un_coup.Type_coup = Type_de_promotion(CAVALIER, Est_prise(Type));
        Liste->Empiler_coup(Un_coup);
    }

    void Rayons(std::span<const T_Pas> Directions, int Portee) {
        for (const T_Pas Pas : Directions) {
            T_Position Case = La_piece.Position + Pas;
            for (int n = 0; n < Portee && Sur_le_plateau(Case); ++n, Case = Case + Pas) {
                if (Couleur_en(Case) == La_piece.Couleur) break;
                Offrir(Case, Couleur_en(Case) == AUCUNE ? DEPLACEMENT : PRISE);
                if (Couleur_en(Case) != AUCUNE) break;
            }
        }
    }

    void Pion() {
        const T_Pas Avant{La_piece.Couleur == BLANC ? -1 : 1, 0};
        const T_Position Devant = La_piece.Position + Avant;
        if (!Sur_le_plateau(Devant)) return;
        const bool Promeut = Devant.Ligne == Ligne_de_fond(Adversaire(La_piece.Couleur));
        if (Couleur_en(Devant) == AUCUNE) {
            Offrir(Devant, Promeut ? PROMOTION_REINE : DEPLACEMENT);
            const bool Au_depart =
                La_piece.Position.Ligne == Ligne_de_fond(La_piece.Couleur) + Avant.inc_l;
            if (Au_depart && Couleur_en(Devant + Avant) == AUCUNE)
                Offrir(Devant + Avant, DEPLACEMENT);
        }
        for (const int Cote : {-1, 1}) {
            const T_Position Case = Devant + T_Pas{0, Cote};
            if (Sur_le_plateau(Case) && Couleur_en(Case) == Adversaire(La_piece.Couleur)) {
                Offrir(Case, Promeut ? PRISE_ET_PROMOTION_REINE : PRISE);
            }
        }
    }

    void Roque(T_Type_coup Type) {
        const T_Couleur Couleur = La_piece.Couleur;
        const T_Booleens_roques& Booleens = Echiquier.Booleens_roques;
        if (Booleens.*Drapeau_de(Roi_de(Couleur)) ||
            Booleens.*Drapeau_de(Tour_du_roque(Couleur, Type)))
            return;
        const T_Roque Colonnes = Colonnes_du_roque(Type);
        const int Sens = Type == GRAND_ROQUE ? -1 : 1;
        for (int Colonne = COLONNE_DU_ROI + Sens; Colonne != Colonnes.Depart_tour;
             Colonne += Sens) {
            if (Echiquier.Couleur_en(Colonne, Ligne_de_fond(Couleur)) != AUCUNE) return;
        }
        Offrir(Case_en(Ligne_de_fond(Couleur), Colonnes.Arrivee_roi), Type);
    }

    const C_Echiquier& Echiquier;
    const C_Piece La_piece;
    Liste_de_coups* const Liste;
    const T_Methode Methode;
    T_Coup Un_coup{};
};

}  // namespace

void C_Echiquier::Coups_possibles_piece(int Numero, Liste_de_coups* Liste,
                                        T_Methode Methode) const {
    C_Generateur(*this, Numero, Liste, Methode).Generer();
}

void C_Echiquier::Coups_possibles(T_Couleur Couleur, Liste_de_coups* Liste,
                                  T_Methode Methode) const {
    const int Premier = Couleur == BLANC ? PIO1B : TOU1N;
    for (int Numero = Premier; Numero < Premier + NB_PIECES / 2; ++Numero) {
        if (!Piece[Numero].Pris) Coups_possibles_piece(Numero, Liste, Methode);
    }
}

void C_Echiquier::Coups_possibles_blancs(Liste_de_coups* Liste, T_Methode Methode) const {
    Coups_possibles(BLANC, Liste, Methode);
}

void C_Echiquier::Coups_possibles_noirs(Liste_de_coups* Liste, T_Methode Methode) const {
    Coups_possibles(NOIR, Liste, Methode);
}

T_Booleen C_Echiquier::Est_legal(const T_Coup& LeCoup, T_Couleur Couleur) const {
    C_Echiquier Echiquier2 = *this;
    Echiquier2.Jouer(LeCoup);
    Liste_de_coups Liste_adversaire;
    Echiquier2.Coups_possibles(Adversaire(Couleur), &Liste_adversaire, SANS_TER);
    const T_Indice_Pieces Piece_roi = Roi_de(Couleur);
    return Booleen(!Liste_adversaire.Trouver([&](const T_Coup& Reponse) {
        return Est_prise(Reponse.Type_coup) && Reponse.Piece_arr == Piece_roi;
    }));
}

T_Booleen C_Echiquier::Est_possible(int Colonne_dep, int Ligne_dep, int Colonne_arr, int Ligne_arr,
                                    T_Couleur Couleur_joueur, T_Coup& Coup_trouve) const {
    Liste_de_coups Liste_possible;
    Coups_possibles(Couleur_joueur, &Liste_possible, AVEC_TER);
    return Liste_possible.Recherche(Colonne_dep, Ligne_dep, Colonne_arr, Ligne_arr, Coup_trouve);
}
