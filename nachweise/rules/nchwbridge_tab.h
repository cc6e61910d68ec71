// nchwbridge_tab.h - the bridge factor rules as tables by folder type: the
// road-bridge rules with fixed values and the rules with the annex's factors.
#pragma once

// A value: a number, or one of the prestress scatter factors (upper / lower
// for pretensioned and post-tensioned tendons; the A forms are the national
// annex's).
enum NchwBridgeSym { NB_NUM = 0, NB_RSP, NB_RIP, NB_RSQ, NB_RIQ, NB_RSPA, NB_RIPA, NB_RSQA, NB_RIQA };

struct NchwBridgeValue {
    double value;
    int sym;
};

struct NchwBridgeRule {
    const char* name;
    NchwBridgeValue factors[27][4];  // folder types 101..127: psi_dom, psi_sub, gamma_sup, gamma_inf
};

extern const NchwBridgeRule Nchw_Bridge_S_1;
extern const NchwBridgeRule Nchw_Bridge_S_ULS;
extern const NchwBridgeRule Nchw_Bridge_S_ULS_accidental;
extern const NchwBridgeRule Nchw_Bridge_S_ULS_seismic;
extern const NchwBridgeRule Nchw_Bridge_S_frequent;
extern const NchwBridgeRule Nchw_Bridge_S_frequent_r1;
extern const NchwBridgeRule Nchw_Bridge_S_quasi_permanent;
extern const NchwBridgeRule Nchw_Bridge_S_quasi_permanent_r1;
extern const NchwBridgeRule Nchw_Bridge_S_infrequent;
extern const NchwBridgeRule Nchw_Bridge_S_infrequent_r1;
extern const NchwBridgeRule Nchw_Bridge_S_frequent_restricted;
extern const NchwBridgeRule Nchw_Bridge_S_quasi_permanent_restricted;
extern const NchwBridgeRule Nchw_Bridge_S_infrequent_restricted;
extern const NchwBridgeRule Nchw_Bridge_S_characteristic;
extern const NchwBridgeRule Nchw_Bridge_S_fatigue;
extern const NchwBridgeRule Nchw_Bridge_S_342;
extern const NchwBridgeRule Nchw_Bridge_S_360;
extern const NchwBridgeRule Nchw_Bridge_S_364;
extern const NchwBridgeRule Nchw_Bridge_S_301;
extern const NchwBridgeRule Nchw_Bridge_S_312;
extern const NchwBridgeRule Nchw_Bridge_S_316;
extern const NchwBridgeRule Nchw_Bridge_S_321;
extern const NchwBridgeRule Nchw_Bridge_S_322;
extern const NchwBridgeRule Nchw_Bridge_S_323;
extern const NchwBridgeRule Nchw_Bridge_S_324;
extern const NchwBridgeRule Nchw_Bridge_S_999;

// A value of a rule with the national annex's factors: a number (NA_NUM), a
// multiple of a partial factor of the annex's bridge table (block a: 0
// persistent, 1 accidental, 2 seismic, 3 serviceability; action group b; c
// 1 upper, 0 lower), a multiple of a road-bridge combination factor (row a,
// psi index b), a multiple of a road-bridge prestress factor (sym a), or a
// multiple of the serviceability partial factor of linear prestress times the
// annex's prestress factor of the folder (NA_ANNEX_R), or a multiple of one of
// the annex's prestress factors alone (NA_R_ONLY, sym a).
enum NchwAnnexKind { NA_NUM = 0, NA_GAMMA, NA_PSI, NA_SYM, NA_ANNEX_R, NA_R_ONLY };

struct NchwAnnexValue {
    double mult;
    int kind;
    int a;
    int b;
    int c;
};

struct NchwAnnexRule {
    const char* name;
    NchwAnnexValue factors[27][4];
};

extern const NchwAnnexRule Nchw_Bridge_N_ULS;
extern const NchwAnnexRule Nchw_Bridge_N_ULS_accidental;
extern const NchwAnnexRule Nchw_Bridge_N_ULS_seismic;
extern const NchwAnnexRule Nchw_Bridge_N_frequent;
extern const NchwAnnexRule Nchw_Bridge_N_characteristic;
extern const NchwAnnexRule Nchw_Bridge_N_characteristic_r_1;
extern const NchwAnnexRule Nchw_Bridge_N_quasi_permanent;
extern const NchwAnnexRule Nchw_Bridge_N_quasi_permanent_r_1;
extern const NchwAnnexRule Nchw_Bridge_N_quasi_permanent_variant_1;
extern const NchwAnnexRule Nchw_Bridge_N_quasi_permanent_variant_2;
extern const NchwAnnexRule Nchw_Bridge_N_quasi_permanent_variant_3;
extern const NchwAnnexRule Nchw_Bridge_N_564;
extern const NchwAnnexRule Nchw_Bridge_N_fatigue;
extern const NchwAnnexRule Nchw_Bridge_N_542_v0;
extern const NchwAnnexRule Nchw_Bridge_N_542;
