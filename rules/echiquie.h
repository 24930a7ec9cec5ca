// The board: one position of a game, and the rules that act on it.
#pragma once

#include "rules/coups.h"
#include "rules/types.h"

class C_Piece {
public:
    T_Couleur Couleur;
    T_Modele Modele;
    T_Position Position;  // a taken piece keeps the square on which it was taken
    T_Booleen Pris;

    // Abs is the column and Ord the row.
    void Set(T_Couleur C, T_Modele M, short Abs, short Ord, T_Booleen B);

    // Defined in interface/plateau.cpp.
    void Afficher() const;
    void Effacer() const;

    bool operator==(const C_Piece&) const = default;
};

// A plain value, copied whole to try a move.
//
// A damaged saved game can give any position at all: no king, a pawn on an end row, two pieces on
// a square, flags that allow an impossible castling. Every operation stays in bounds on those too.
class C_Echiquier {
public:
    // The position. Whoever changes Piece directly calls Construire afterwards.
    C_Piece Piece[NB_PIECES];
    T_Booleens_roques Booleens_roques;

    // The position square by square, indexed [column][row]. Of several pieces on one square, the
    // tables show the one with the highest index.
    T_Modele Config_Modele[COTE][COTE];        // RIEN where empty
    T_Couleur Config_Couleur[COTE][COTE];      // AUCUNE where empty
    int Config_Echec[COTE][COTE] = {};         // captures aimed at the square, when last counted
    T_Indice_Pieces Config_Piece[COTE][COTE];  // 0 where empty

    // Setting up (echiquie.cpp).
    C_Echiquier() { Initialiser(); }
    void Initialiser();
    void Initialiser_toutes_pieces();
    void Initialiser_booleens_roques();
    void Construire();
    void Construire_Config_Echec(const Liste_de_coups* Liste);

    T_Couleur Couleur_en(int Colonne, int Ligne) const { return Config_Couleur[Colonne][Ligne]; }
    T_Modele Modele_en(int Colonne, int Ligne) const { return Config_Modele[Colonne][Ligne]; }

    // Playing (jouer.cpp). Neither checks its move; moves are undone last first.
    void Jouer(const T_Coup& LeCoup);
    void Annuler(T_Coup LeCoup);

    // Generating (generation.cpp). Moves are appended in a fixed order, on which the machine's
    // choices depend: piece by piece, direction by direction, the queen before the knight.
    void Coups_possibles_piece(int Numero, Liste_de_coups* Liste, T_Methode Methode) const;
    void Coups_possibles(T_Couleur Couleur, Liste_de_coups* Liste, T_Methode Methode) const;
    void Coups_possibles_blancs(Liste_de_coups* Liste, T_Methode Methode) const;
    void Coups_possibles_noirs(Liste_de_coups* Liste, T_Methode Methode) const;
    // Whether no reply to this move, even by a pinned piece, could take the king of Couleur.
    T_Booleen Est_legal(const T_Coup& LeCoup, T_Couleur Couleur) const;
    // Finds the legal move between two squares; of a promotion, the queen's version.
    T_Booleen Est_possible(int Colonne_dep, int Ligne_dep, int Colonne_arr, int Ligne_arr,
                           T_Couleur Couleur_joueur, T_Coup& Coup_trouve) const;

    // Judging (verdict.cpp), with Couleur to move.
    void Analyser_jeu(T_Couleur Couleur, T_Etat& Etat) const;

    // Showing (interface/plateau.cpp): the only members that reach out of the rules.
    void Afficher_pieces() const;
    void Effacer_pieces() const;
    void Afficher_toutes_pieces() const { Afficher_pieces(); }
    void Effacer_toutes_pieces() const { Effacer_pieces(); }
    void Analyser();

    // Debugging (debogage.cpp).
    void Afficher_booleens_roques() const;
    void Afficher_plateau() const;
};
