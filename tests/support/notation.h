// Games and positions as text. A move is its two squares, then q or n for a promotion: "e7e8q".
#pragma once

#include <string>
#include <string_view>

#include "rules/echiquie.h"

std::string Noter(const T_Coup& Coup);
// The moves of a list, with a blank between two.
std::string Noter(const Liste_de_coups& Liste);

T_Position Case_nommee(std::string_view Nom);

// A game played from the starting position. An illegal move aborts the program.
struct T_Partie_jouee {
    C_Echiquier Echiquier;
    Liste_de_coups Liste;
    T_Couleur Trait = BLANC;

    explicit T_Partie_jouee(const std::string& Coups = "");
    void Jouer(const T_Coup& Coup);
};

// A board with only the pieces given, such as "Ke1 Pa7 ke8": English letters, capitals for white.
// No castling is left.
C_Echiquier Position_de(const std::string& Pieces);

// The letter of a piece, as above; a full stop for none.
char Lettre(T_Couleur Couleur, T_Modele Modele);
// Eight lines of eight letters.
std::string Diagramme(const C_Echiquier& Echiquier);

// The stored form of a move, or of all the moves of a game.
std::string Octets_de(const T_Coup& Coup);
std::string Octets_de(const std::string& Coups);
