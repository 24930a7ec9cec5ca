/*
 * Writes a game as a signature, a header of players and levels, and the moves, and reads it back
 * in the same order. Loading works on local copies until the whole file has been accepted, then
 * replaces the caller's game and rebuilds the board by playing the moves again. The position
 * itself is not stored.
 */
#include "game/sauvegarde.h"

#include <array>

#include "engine/ecran.h"
#include "interface/plateau.h"
#include "interface/selecteur.h"
#include "platform/files.h"
#include "rules/octets.h"

namespace {

// Fifteen characters, the byte 1A and the terminating zero make the 17 bytes, all of which are
// written and compared.
constexpr std::array<std::uint8_t, 17> SIGNATURE_PARTIE = {"PARTIE D'ECHECS\x1A"};

struct T_En_tete {
    T_Joueur Joueur1;
    T_Joueur Joueur2;
    T_Niveau Niv1;
    T_Niveau Niv2;
};

constexpr std::size_t TAILLE_MOT = 4;
using T_Octets_en_tete = std::array<std::uint8_t, 4 * TAILLE_MOT>;

T_Octets_en_tete Encoder(const T_En_tete& En_tete) {
    T_Octets_en_tete Octets{};
    C_Ecriture Ecriture(Octets);
    Ecriture.Mot32(En_tete.Joueur1);
    Ecriture.Mot32(En_tete.Joueur2);
    Ecriture.Mot32(En_tete.Niv1);
    Ecriture.Mot32(En_tete.Niv2);
    return Octets;
}

T_En_tete Decoder(const T_Octets_en_tete& Octets) {
    C_Lecture Lecture(Octets);
    // Braces guarantee evaluation from left to right, so the four reads follow the order of the
    // file; arguments in a call would not.
    return {T_Joueur{Lecture.Mot32()}, T_Joueur{Lecture.Mot32()}, T_Niveau{Lecture.Mot32()},
            T_Niveau{Lecture.Mot32()}};
}

// The level counts for a machine alone, where it sets the depth of the search.
bool Camp_valide(T_Joueur Joueur, T_Niveau Niveau) {
    return Joueur == HUMAIN || (Joueur == MACHINE && Niveau >= BAS && Niveau <= ELEVE);
}

bool Lire_signature(int Handle) {
    std::array<std::uint8_t, SIGNATURE_PARTIE.size()> Sign{};
    return Lire_bloc(Handle, Sign) == Sign.size() && Sign == SIGNATURE_PARTIE;
}

// A file may end between two words of the header: those that it lacks keep their values.
bool Lire_en_tete(int Handle, T_En_tete& En_tete) {
    // The buffer starts with the current values, and the bytes read overwrite its beginning. A
    // file with 8 header bytes replaces the players and keeps the levels; one with 6 is refused,
    // as 6 is not a multiple of 4.
    T_Octets_en_tete Octets = Encoder(En_tete);
    const auto Lus = Lire_bloc(Handle, Octets);
    if (!Lus || *Lus % TAILLE_MOT != 0) return false;
    En_tete = Decoder(Octets);
    return Camp_valide(En_tete.Joueur1, En_tete.Niv1) && Camp_valide(En_tete.Joueur2, En_tete.Niv2);
}

// Plays the moves read from the starting position, and makes them the record.
void Rejouer(Liste_de_coups& Lus, C_Echiquier* Echiquier, Liste_de_coups* Liste,
             T_Couleur& Joueur) {
    Echiquier->Initialiser();
    Liste->Vider();
    // The turn changes with each move, so Joueur ends as the side to move: after three half-moves,
    // Black.
    for (Joueur = BLANC; Lus.Nombre_coups > 0; Joueur = Adversaire(Joueur)) {
        T_Coup LeCoup;
        Lus.Retirer(LeCoup);
        Echiquier->Jouer(LeCoup);
        Liste->Empiler_coup(LeCoup);
    }
}

}  // namespace

void Sauver(const Liste_de_coups* Liste, T_Joueur Joueur1, T_Joueur Joueur2, T_Niveau Niv1,
            T_Niveau Niv2) {
    const bool Sauvee = platform::replace_file(Nom_de_fichier_de_sauvegarde, 0666, [&](int Handle) {
        return Ecrire_bloc(Handle, SIGNATURE_PARTIE) &&
               Ecrire_bloc(Handle, Encoder({Joueur1, Joueur2, Niv1, Niv2})) &&
               Liste->Sauver(Handle);
    });
    if (!Sauvee) Interf_erreur();
}

void Charger(C_Echiquier* Echiquier, Liste_de_coups* Liste, T_Joueur& Joueur1, T_Joueur& Joueur2,
             T_Niveau& Niv1, T_Niveau& Niv2, T_Couleur& Joueur) {
    T_En_tete En_tete{Joueur1, Joueur2, Niv1, Niv2};
    Liste_de_coups Lus;
    const bool Chargee = platform::read_file(Nom_de_fichier_de_sauvegarde, [&](int Handle) {
        return Lire_signature(Handle) && Lire_en_tete(Handle, En_tete) && Lus.Charger(Handle);
    });
    // Up to here only the local header and list have changed, so returning leaves the game
    // untouched.
    if (!Chargee) return Interf_erreur();

    Joueur1 = En_tete.Joueur1;
    Joueur2 = En_tete.Joueur2;
    Niv1 = En_tete.Niv1;
    Niv2 = En_tete.Niv2;
    Rejouer(Lus, Echiquier, Liste, Joueur);
    Effacer_toutes_pieces();
    Echiquier->Afficher_pieces();
}
