#include "interface/selecteur.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "engine/ecran.h"

namespace {

// Whatever the size that it is given, the selector works in buffers of 1024 bytes and cuts a path
// that does not fit before its last whole character. One this long may have lost its end.
constexpr std::size_t LONGUEUR_SUSPECTE = 1020;

}  // namespace

T_Booleen Demande_nom_fichier(int Direction) {
    const char* Titre = Direction == POUR_CHARGER ? Message1 : Message2;
    if (!file_select_ex(Titre, Path, Ext, sizeof Path, 480, 320)) return FAUX;
    if (std::strlen(Path) >= LONGUEUR_SUSPECTE) {
        Interf_erreur();
        return FAUX;
    }
    std::ranges::copy(Path, Nom_de_fichier_de_sauvegarde);
    return VRAI;
}
