// The board: one position of a game, and the rules that act on it.
#pragma once

#include "rules/cases.h"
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

struct T_Recensement {
    int Nombre_coups;  // of the side asked about
    T_Cases En_prise;  // the squares, of either side, at which a capture aims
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
    T_Cases Cases_de(T_Couleur Couleur) const { return Cases_par_couleur[Couleur]; }
    T_Cases Cases_de(T_Couleur Couleur, T_Modele Modele) const {
        return Cases_par_couleur[Couleur] & Cases_par_modele[Modele];
    }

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

    // Counting (recensement.cpp) both sides' pseudo-legal moves. Fills Config_Echec as
    // Construire_Config_Echec would from a list of them.
    T_Recensement Recenser_coups(T_Couleur Couleur);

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

private:
    // These touch only the squares concerned, and leave the tables as Construire would.
    void Lever(T_Indice_Pieces Numero);
    void Poser(T_Indice_Pieces Numero);
    void Deplacer(T_Indice_Pieces Numero, T_Position Case);
    void Marquer_pris(T_Indice_Pieces Numero, T_Booleen Pris);
    void Inscrire(T_Position Case);

    std::uint32_t Occupants[COTE][COTE];  // a bit for each live piece on the square
    T_Cases Cases_partagees;              // those with several occupants
    // Config_Couleur and Config_Modele turned inside out: the squares that hold each value.
    T_Cases Cases_par_couleur[AUCUNE + 1];
    T_Cases Cases_par_modele[RIEN + 1];
};
