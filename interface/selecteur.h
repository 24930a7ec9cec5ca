// Choosing the file of a saved game.
#pragma once

#include "platform/files.h"
#include "rules/types.h"

inline constexpr char Ext[] = "CHS";
inline constexpr char Message1[] = "Chargement d'une partie";
inline constexpr char Message2[] = "Sauvegarde d'une partie";

// What the selector edits. It opens next time where the user left it, even after a cancel.
inline char Path[platform::path_size];

// The last file really chosen.
inline char Nom_de_fichier_de_sauvegarde[platform::path_size];

enum { POUR_CHARGER, POUR_SAUVER };

// Opens the selector. VRAI when it has set Nom_de_fichier_de_sauvegarde.
T_Booleen Demande_nom_fichier(int Direction);
