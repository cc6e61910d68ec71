// nchwbridge_tab.h - the road-bridge factor rules as tables by folder type.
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
