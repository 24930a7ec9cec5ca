/*
 * Scores a board for one side as a weighted sum of material, threatened pieces, pawn advance and
 * mobility. The census of moves comes first, because the threat terms read the capture counts it
 * leaves on the board. Each call also advances the shared counter that the benchmark reports.
 */
#include "engine/evaluation.h"

#include <initializer_list>

std::int32_t Compteur = 0;

namespace {

// The king is added like any other piece, so a line in which it is captured shows as a loss of
// material.
int Materiel(T_Couleur Couleur, const C_Echiquier& Echiquier) {
    int Somme = 0;
    for (const T_Modele Modele : {PION, TOUR, CAVALIER, FOU, REINE, ROI}) {
        Somme += VALEUR_DE_MODELE[Modele] * Nombre_de(Echiquier.Cases_de(Couleur, Modele));
    }
    return Somme;
}

// A piece counts in full under one capture, and a quarter more under several.
float Materiel_en_prise(T_Cases En_prise, const C_Echiquier& Echiquier) {
    float Somme = 0;
    Pour_chaque_case(En_prise, [&](T_Position Case) {
        const auto [Ligne, Colonne] = Case;
        const auto Valeur =
            static_cast<float>(VALEUR_DE_MODELE[Echiquier.Modele_en(Colonne, Ligne)]);
        // A piece worth 5 adds 5 under one capture and 6.25 under two or more.
        Somme += Echiquier.Config_Echec[Colonne][Ligne] > 1 ? 1.25F * Valeur : Valeur;
    });
    return Somme;
}

// A pawn counts 2 on its starting row, and 1 more for each step.
int Avancement_pions(T_Couleur Couleur, const C_Echiquier& Echiquier) {
    int Somme = 0;
    Pour_chaque_case(Echiquier.Cases_de(Couleur, PION),
                     [&](T_Position Case) { Somme += Lignes_depuis_le_fond(Couleur, Case) + 1; });
    return Somme;
}

}  // namespace

// Single-precision weights, extended-precision arithmetic, one rounding: the searches compare
// values exactly, so every bit decides moves.
float Evaluation(T_Couleur Coul, C_Echiquier* Echiquier) {
    // The addition is done unsigned because signed overflow is undefined: 2147483647 is followed
    // by -2147483648.
    Compteur = static_cast<std::int32_t>(static_cast<std::uint32_t>(Compteur) + 1);
    const T_Couleur Autre = Adversaire(Coul);
    const auto [Nombre_coups, En_prise] = Echiquier->Recenser_coups(Coul);

    using T_Somme = long double;
    const T_Somme Somme_pieces_joueur = Materiel(Coul, *Echiquier);
    const T_Somme Somme_pieces_adversaire = Materiel(Autre, *Echiquier);
    const T_Somme Somme_prises_joueur =
        Materiel_en_prise(En_prise & Echiquier->Cases_de(Autre), *Echiquier);
    const T_Somme Somme_prises_adversaire =
        Materiel_en_prise(En_prise & Echiquier->Cases_de(Coul), *Echiquier);
    const T_Somme Somme_avancement_pions = Avancement_pions(Coul, *Echiquier);
    const T_Somme Mobilite = Nombre_coups;
    // Own material weighs more than the opponent's, so even trades cost: 20 points each give 20 -
    // 15 = 5, and after each side loses 3, 17 - 12.75 = 4.25.
    return static_cast<float>(Somme_pieces_joueur - 0.75F * Somme_pieces_adversaire +
                              0.6F * Somme_prises_joueur - 0.75F * Somme_prises_adversaire +
                              0.05F * Somme_avancement_pions + 0.001F * Mobilite);
}

float Evaluation_coup(T_Couleur Coul, C_Echiquier* Echiquier, T_Coup Coup) {
    Echiquier->Jouer(Coup);
    const float Resultat = Evaluation(Coul, Echiquier);
    Echiquier->Annuler(Coup);
    return Resultat;
}
