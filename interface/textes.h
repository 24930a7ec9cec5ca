// The texts of the alert boxes, and the captions of their buttons.
#pragma once

// The question about quitting reads on through s2 and s3, the one about a new game through s13 and
// s14, so this opening must suit both.
inline constexpr char s1[] = "Etes-vous sur";
inline constexpr char s2[] = "de vouloir quitter";
inline constexpr char s3[] = "Quelvane ?";
inline constexpr char s7[] = "Joueur BLANC";
inline constexpr char s8[] = "Joueur NOIR";
inline constexpr char s9[] = "Niveau de jeu";
inline constexpr char s10[] = "Match nul !";
inline constexpr char s11[] = "Victoire des blancs !";
inline constexpr char s12[] = "Victoire des noirs !";
inline constexpr char s13[] = "de vouloir demarrer";
inline constexpr char s14[] = "une nouvelle partie ?";
inline constexpr char s15[] = "Promotion choisie :";
inline constexpr char s16[] = "Evaluation";

// The last evaluation shown is written over the six blanks.
inline char s17[16] = "Blancs :       ";
// The second blank before the colon puts the six blanks at offset 9, as in s17. Fifteen characters
// and the end mark fill the array, so an evaluation longer than six characters would run over the
// end mark.
inline char s18[16] = "Noirs  :       ";

inline constexpr char b1[] = "Oui";
inline constexpr char b2[] = "Non";
inline constexpr char b5[] = "Humain";
inline constexpr char b6[] = "Machine";
inline constexpr char b7[] = "Bas";
inline constexpr char b8[] = "Moyen";
inline constexpr char b9[] = "Eleve";
inline constexpr char b10[] = "Nouvelle partie";
inline constexpr char b11[] = "Quitter";
inline constexpr char b12[] = "Reine";
inline constexpr char b13[] = "Cavalier";
inline constexpr char b14[] = "OK";
