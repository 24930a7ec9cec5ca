// The pictures, fonts and sounds in use, and where the data files keep them.
#pragma once

#include <allegro.h>

#include <cstdint>

#include "rules/echiquie.h"

enum T_Son : std::int32_t { SON_ERREUR, SON_DEPLAC, SON_PROMO, SON_FIN, SON_PRISE };
constexpr int NB_SONS = 5;

enum T_AMBIANCES : std::int32_t { XFILES, MEDIEVAL, NATURA };
constexpr int NB_D_AMBIENCES = 3;
constexpr char FICHIER_RESSOURCES[NB_D_AMBIENCES][15] = {"XFILES.DAT", "MEDIEVAL.DAT",
                                                         "NATURA.DAT"};

// The objects of an ambience's file.
constexpr int NB_MODELES = 12;
constexpr int RESSOURCE_FOND = 5;
constexpr int RESSOURCE_POLICE = 6;
constexpr int RESSOURCE_POLICE_GRASSE = 7;
constexpr int RESSOURCE_MUSIQUE = 10;
constexpr int RESSOURCE_PALETTE = 11;
constexpr int RESSOURCE_SOURIS = 20;
constexpr int RESSOURCE_MODELE[NB_MODELES] = {13, 22, 1, 9, 17, 19, 12, 21, 0, 8, 16, 18};
constexpr std::int8_t RESSOURCE_SON[NB_SONS] = {3, 2, 15, 4, 14};

// The objects of "intro.dat".
enum { INTRO_IMAGE, INTRO_SON, INTRO_PALETTE, INTRO_SOURIS_ATTENTE, INTRO_SON_FIN };

// The palette entries that mean the same in every ambience.
constexpr int COULEUR_FOND = 0;
constexpr int COULEUR_CADRE_INTERIEUR = 245;
constexpr int COULEUR_AIDE_PAUSE = 253;
constexpr int COULEUR_TEXTE = 255;

inline int No_d_ambience = MEDIEVAL;

// The ambience in use. The container owns its objects; the other pointers, and Allegro's `font`,
// borrow from it.
inline DATAFILE* Ressources = nullptr;
inline BITMAP* Image_de_fond = nullptr;
inline BITMAP* Modele[NB_MODELES] = {};
inline BITMAP* Souris = nullptr;
inline SAMPLE* Son[NB_SONS] = {};
inline MIDI* Musique = nullptr;
inline FONT* fontb = nullptr;

// Likewise for the introduction.
inline DATAFILE* Res_intro = nullptr;
inline BITMAP* Souris_attente = nullptr;
inline SAMPLE* Wavfin = nullptr;

// Null for an empty square, on which the moves of a damaged saved game can start or end.
inline BITMAP* Image_de_piece(T_Couleur couleur, T_Modele modele) {
    return modele == RIEN ? nullptr : Modele[couleur * (NB_MODELES / 2) + modele];
}

inline BITMAP* Image_en(T_Position Case, const C_Echiquier& Echiquier) {
    return Image_de_piece(Echiquier.Couleur_en(Case.Colonne, Case.Ligne),
                          Echiquier.Modele_en(Case.Colonne, Case.Ligne));
}
