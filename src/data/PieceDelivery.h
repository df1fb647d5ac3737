// What pieces won in the block game pay for on the picture being collected.
#pragma once

/// What becomes of pieces won for the picture being collected.
struct PieceDelivery {
    int won = 0;
    int had = 0;
    int needed = 0;
    /// Only the pieces that the picture lacks fly into it.
    int flying = 0;
    /// Held afterwards: towards this picture, or towards the next when this one is complete.
    int left = 0;
    bool completes = false;
};

PieceDelivery deliverPieces(int won, int had, int needed);

/// Pieces won, as booked towards the picture that was being collected, by its index.
struct PieceBooking {
    int picture = 0;
    PieceDelivery delivery;
};
