/*
 * Chooses a move by recursive min-max, with one engine for three variants that differ in two
 * switches. The root lists the legal moves and values each; valuing a move either scores the board
 * at a leaf or plays the move and asks for the best reply, which values its own moves in turn with
 * MIN and MAX exchanged. The whole tree is walked on a single board, so each move played must be
 * taken back before the next is tried. Values are all from the point of view of the side studied,
 * whoever is to move.
 */
#include "engine/recherche.h"

#include <cstdlib>

#include "engine/ecran.h"
#include "engine/evaluation.h"

namespace {

// Beyond the reach of any evaluation of a chess board: sixteen pieces worth at most 11 each make
// 176 before weighting.
constexpr float INFINI = 5000.0F;

struct T_Variante {
    bool Coupe;
    bool Prolonge_les_prises;
};

constexpr T_Variante SIMPLE{.Coupe = false, .Prolonge_les_prises = false};
constexpr T_Variante ALPHABETA{.Coupe = true, .Prolonge_les_prises = false};
constexpr T_Variante COUP_DANGEREUX{.Coupe = true, .Prolonge_les_prises = true};

// Whether a node of this kind strictly prefers the value A to B.
constexpr bool Prefere(MINMAX Niveau, float A, float B) {
    // Strict, so among equal replies the first one found is kept.
    return Niveau == MAX ? A > B : A < B;
}

// Never seeded, on purpose: the same moves get the same answers in every run.
bool Pile_ou_face() {
    return random() % 100 < 50;
}

// What stays the same throughout one search.
struct T_Recherche {
    T_Variante Variante;
    C_Echiquier* Echiquier;
    T_Couleur Etude_sur;

    // A capture at depth 0 is not a leaf in the last variant. Its replies come at depth -1, where
    // even captures are leaves, so the extension stops after one half-move.
    bool Est_feuille(const T_Coup& Coup, int Profondeur) const {
        const bool Dangereux = Variante.Prolonge_les_prises && Est_prise(Coup.Type_coup);
        return Profondeur < 0 || (Profondeur == 0 && !Dangereux);
    }

    // Trait plays Coup, and Niveau is the kind of the node that Coup leads to, where the other
    // side replies. The depth is not lowered here but when a reply is drawn.
    float Valeur_du_coup(const T_Coup& Coup, T_Couleur Trait, MINMAX Niveau, int Profondeur,
                         float Valeur_gauche) const {
        if (Est_feuille(Coup, Profondeur)) return Evaluation_coup(Etude_sur, Echiquier, Coup);
        Echiquier->Jouer(Coup);
        const float Valeur =
            Meilleure_reponse(Adversaire(Trait), Niveau, Profondeur, Valeur_gauche);
        Echiquier->Annuler(Coup);
        return Valeur;
    }

    // The value of the reply of Trait that a node of kind Niveau prefers.
    float Meilleure_reponse(T_Couleur Trait, MINMAX Niveau, int Profondeur,
                            float Valeur_gauche) const {
        Liste_de_coups Liste;
        Echiquier->Coups_possibles(Trait, &Liste, SANS_TER);
        // With no reply the node returns the value it likes least, as for an empty minimum or
        // maximum. This also keeps the code below from drawing out of an empty list.
        if (Liste.Nombre_coups == 0) return Niveau == MIN ? INFINI : -INFINI;

        // Takes the next reply off the list and values it one level deeper, at a node of the
        // opposite kind.
        const auto Valeur_suivante = [&](float Borne) {
            T_Coup Reponse;
            Liste.Retirer(Reponse);
            return Valeur_du_coup(Reponse, Trait, Niveau == MIN ? MAX : MIN, Profondeur - 1, Borne);
        };
        float Meilleur_evaluation = Valeur_suivante(Valeur_gauche);
        // In a MIN node with bound 4, a first reply worth 3 is enough: the node can be worth no
        // more than 3, and the caller already holds 4. Emptying the list skips the loop.
        if (Variante.Coupe && Prefere(Niveau, Meilleur_evaluation, Valeur_gauche)) Liste.Vider();
        while (Liste.Nombre_coups > 0) {
            const float Valeur = Valeur_suivante(Meilleur_evaluation);
            if (Prefere(Niveau, Valeur, Meilleur_evaluation)) Meilleur_evaluation = Valeur;
        }
        return Meilleur_evaluation;
    }

    // The best of the moves in Liste, which holds at least one and is emptied.
    T_Coup Choisir(Liste_de_coups& Liste, int Profondeur) const {
        T_Coup Meilleur_coup;
        Liste.Retirer(Meilleur_coup);
        float Meilleur_evaluation =
            Valeur_du_coup(Meilleur_coup, Etude_sur, MIN, Profondeur, -INFINI);
        while (Liste.Nombre_coups > 0) {
            T_Coup Coup;
            Liste.Retirer(Coup);
            const float Valeur =
                Valeur_du_coup(Coup, Etude_sur, MIN, Profondeur, Meilleur_evaluation);
            // The coin is tossed on a tie alone; another draw would shift the random sequence and
            // change later choices. Later moves are favoured: of three equal ones, the first two
            // keep a chance of 1/4 each and the third has 1/2.
            if (Valeur > Meilleur_evaluation || (Valeur == Meilleur_evaluation && Pile_ou_face())) {
                Meilleur_coup = Coup;
                Meilleur_evaluation = Valeur;
            }
        }
        return Meilleur_coup;
    }

    // Legal moves are asked for here, unlike in the replies, so the move returned can be played.
    // The waiting pointer is put back on both paths.
    T_Coup Racine(int Profondeur) const {
        Debut_attente();
        Liste_de_coups Liste;
        Echiquier->Coups_possibles(Etude_sur, &Liste, AVEC_TER);
        T_Coup Meilleur_coup{};
        if (Liste.Nombre_coups > 0) {
            Meilleur_coup = Choisir(Liste, Profondeur);
        } else {
            Interf_erreur();
        }
        Arret_attente();
        return Meilleur_coup;
    }
};

}  // namespace

T_Coup Meilleur_coup_Minmax(C_Echiquier* Echiquier, T_Couleur Trait, int Profondeur) {
    return T_Recherche{SIMPLE, Echiquier, Trait}.Racine(Profondeur);
}

T_Coup Meilleur_coup_Minmax_Alphabeta(C_Echiquier* Echiquier, T_Couleur Trait, int Profondeur) {
    return T_Recherche{ALPHABETA, Echiquier, Trait}.Racine(Profondeur);
}

T_Coup Meilleur_coup_Minmax_Alphabeta_Coup_dangereux(C_Echiquier* Echiquier, T_Couleur Trait,
                                                     int Profondeur) {
    return T_Recherche{COUP_DANGEREUX, Echiquier, Trait}.Racine(Profondeur);
}

float Minmax(C_Echiquier* Echiquier, T_Coup Coup, T_Couleur Trait, MINMAX Niveau, int Profondeur,
             T_Couleur Etude_sur) {
    const T_Recherche Recherche{SIMPLE, Echiquier, Etude_sur};
    // The bound has no effect here, since this variant does not cut.
    return Recherche.Valeur_du_coup(Coup, Trait, Niveau, Profondeur, -INFINI);
}

float Minmax_Alphabeta(C_Echiquier* Echiquier, T_Coup Coup, T_Couleur Trait, MINMAX Niveau,
                       int Profondeur, T_Couleur Etude_sur, float Valeur_gauche) {
    const T_Recherche Recherche{ALPHABETA, Echiquier, Etude_sur};
    return Recherche.Valeur_du_coup(Coup, Trait, Niveau, Profondeur, Valeur_gauche);
}

float Minmax_Alphabeta_Coup_dangereux(C_Echiquier* Echiquier, T_Coup Coup, T_Couleur Trait,
                                      MINMAX Niveau, int Profondeur, T_Couleur Etude_sur,
                                      float Valeur_gauche) {
    const T_Recherche Recherche{COUP_DANGEREUX, Echiquier, Etude_sur};
    return Recherche.Valeur_du_coup(Coup, Trait, Niveau, Profondeur, Valeur_gauche);
}
