#pragma once

/// Why the rules refuse a supply link that the player asks for, from the supplier to the receiver. `None`
/// when the link can be made, or is there and can be cut.
enum class ELinkRefusal {
    None,
    /// The player chose the supplier itself.
    Itself,
    /// The receiver's kind takes nothing from the supplier's kind.
    TakesNothing,
    OutOfReach,
    /// The supplier already supplies as many buildings as its kind can.
    SupplierFull,
    /// The receiver already takes from as many suppliers as its kind can.
    ReceiverFull,
};

class Building;

/// Whether the supplier may link to the receiver now, by the rules of the planet's list of potential
/// receivers.
ELinkRefusal WhyCannotLink(const Building& supplier, const Building& receiver);
