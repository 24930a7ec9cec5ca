/*
 * Draws and erases pieces by square, and defines the members of C_Piece and C_Echiquier that need
 * the screen or the engine. Pieces are sprites laid over the background, and erasing copies the
 * same rectangle of the background back. Nothing drawn here changes the board itself.
 */
#include "interface/plateau.h"

#include "engine/evaluation.h"
#include "interface/dessin.h"
#include "interface/dialogues.h"
#include "rules/echiquie.h"

void Afficher_une_piece_dans_la_case(T_Modele modele, T_Couleur couleur, short ligne,
                                     short colonne) {
    BITMAP* Image = Image_de_piece(couleur, modele);
    if (!Image) return;
    const T_Zone Zone = Zone_de({ligne, colonne});
    const C_Souris_cachee Cachee;
    draw_sprite(screen, Image, Zone.x, Zone.y);
}

void Effacer_une_piece_dans_la_case(short ligne, short colonne) {
    const C_Souris_cachee Cachee;
    Remettre_le_fond(Zone_de({ligne, colonne}));
}

void Effacer_toutes_pieces() {
    const C_Souris_cachee Cachee;
    Remettre_le_fond(ZONE_PLATEAU);
}

// The members of the rules' classes that reach up to the screen and the engine.

void C_Piece::Afficher() const {
    Afficher_une_piece_dans_la_case(Modele, Couleur, Position.Ligne, Position.Colonne);
}

void C_Piece::Effacer() const {
    Effacer_une_piece_dans_la_case(Position.Ligne, Position.Colonne);
}

void C_Echiquier::Afficher_pieces() const {
    for (const C_Piece& La_piece : Piece) {
        // Taken pieces stay in the array and would otherwise be drawn on whatever square they
        // still hold.
        if (!La_piece.Pris) La_piece.Afficher();
    }
}

// Goes by the present positions, so it has to run before the board changes, or pictures would
// remain on the squares left behind.
void C_Echiquier::Effacer_pieces() const {
    for (const C_Piece& La_piece : Piece) {
        if (!La_piece.Pris) La_piece.Effacer();
    }
}

void C_Echiquier::Analyser() {
    const float Result_blanc = Evaluation(BLANC, this);
    const float Result_noir = Evaluation(NOIR, this);
    Traitement_analyse(Result_blanc, Result_noir, this);
}
