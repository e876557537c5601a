#pragma once

namespace platform {
class Form;
}

// An account in two clicks: the first start with no account offers to make one, and a game
// played while no account was current can still be kept from the note after it.

// Builds the account window and the statistics window's "Keep this game", and keeps that and the
// note that the game was not kept up to date with the current account.
void createAccountOffers();
void destroyAccountOffers();

// Offers to make an account when there is none at all and none is current.
void offerFirstAccount(const platform::Form& over);

// Offers to keep the game played last without an account, in a new account or one of the list.
void offerToKeepGame();
