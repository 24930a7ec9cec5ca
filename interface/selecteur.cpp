#include "interface/selecteur.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "engine/ecran.h"
#include "platform/mouse.h"

namespace {

// Whatever the size that it is given, the selector works in buffers of 1024 bytes and cuts a path
// that does not fit before its last whole character. One this long may have lost its end.
constexpr std::size_t LONGUEUR_SUSPECTE = 1020;

// On a cancel the selector puts the old path back, so what the user edits is noted as it goes.
bool Choisir_le_chemin(const char* Titre) {
    static char Saisie[sizeof Path];
    platform::on_dialog_poll([](bool /*Fermee*/) { std::ranges::copy(Path, Saisie); });
    const bool Choisi = file_select_ex(Titre, Path, Ext, sizeof Path, 480, 320);
    platform::on_dialog_poll(nullptr);
    if (!Choisi) std::ranges::copy(Saisie, Path);
    return Choisi;
}

}  // namespace

T_Booleen Demande_nom_fichier(int Direction) {
    const char* Titre = Direction == POUR_CHARGER ? Message1 : Message2;
    if (!Choisir_le_chemin(Titre)) return FAUX;
    if (std::strlen(Path) >= LONGUEUR_SUSPECTE) {
        Interf_erreur();
        return FAUX;
    }
    std::ranges::copy(Path, Nom_de_fichier_de_sauvegarde);
    return VRAI;
}
