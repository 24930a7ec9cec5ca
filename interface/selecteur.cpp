#include "interface/selecteur.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "engine/ecran.h"

T_Booleen Demande_nom_fichier(int Direction) {
    const char* Titre = Direction == POUR_CHARGER ? Message1 : Message2;
    if (!file_select_ex(Titre, Path, Ext, sizeof Path, 480, 320)) return FAUX;
    std::ranges::copy(Path, Nom_de_fichier_de_sauvegarde);
    return VRAI;
}
