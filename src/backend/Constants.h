/*
 * Gathers the fixed texts by which parts of the game find each other or speak to the player, so
 * that code names a constant instead of repeating a text. Most are constants built into the
 * program, while the service address and the links are functions, because their values come from
 * the settings at run time. Lookups go by the text, so a constant's name can change freely but its
 * value cannot. The texts are C strings: == between two of them compares pointers, so make one
 * side a QString first.
 */
#pragma once

#include <QString>

#include <array>

/// The keys, texts, events and paths that the whole game shares.
namespace korvi::Constants {

// Keys of stored settings
inline constexpr const char* SESSION_TOKEN = "sessionToken";
// The text on the right is the key under which a value is stored. After a change to it, a value
// already saved on a device is no longer found, as if it had never been set.
inline constexpr const char* ENTERED_TOURNAMENT_PREF = "userEnteredTournament";
// Differs from the key above only in its ending, so the two are stored as separate values and
// setting one leaves the other alone.
inline constexpr const char* ENTERED_TOURNAMENT_1VS1_PREF = "userEnteredTournament1vs1";
inline constexpr const char* PLAYER_MATCH_PLAYED_COUNT = "MatchPlayedCount";
inline constexpr const char* PLAYER_FIRST_TIME = "PLAYER_FIRST_TIME";
inline constexpr const char* VOLUME_SFX = "SFXVolume";
inline constexpr const char* VOLUME_MUSIC = "MusicVolume";
inline constexpr const char* POOL_MULTIPLAYER_PROTOCOL = "multiplayerProtocol";

// Error types of the API, and the texts of failed requests
inline constexpr const char* API_UNAUTHORIZED_TYPE_LOGIN = "-1";
// These are texts, not numbers, so an error type is to be compared as text; an int holding -2
// matches none of them until it is converted.
inline constexpr const char* API_UNAUTHORIZED_TYPE_BLOCKED = "-2";
inline constexpr const char* API_UNAUTHORIZED_TYPE_USER_DELETED = "-3";
inline constexpr const char* API_UNAUTHORIZED_TYPE_INVALID_CREDENTIALS = "-4";
inline constexpr const char* API_UNAUTHORIZED_TYPE_EMAIL_EXISTS = "-5";
inline constexpr const char* API_ERROR_400 = "";
inline constexpr const char* API_ERROR_401 = "";
inline constexpr const char* API_ERROR_500 = "";
inline constexpr const char* API_ERROR_EMPTY_RESPONSE = "";
inline constexpr const char* STRING_REQUEST_TIME_OUT = "";

// Dialog titles
inline constexpr const char* FORGOT_PASSWORD_TITLE = "Forgot Password";
inline constexpr const char* SERVER_ERROR_TITLE = "Server Error!";
inline constexpr const char* LOGIN_ERROR_TITLE = "Login Error!";
inline constexpr const char* REGISTER_ERROR_TITLE = "Registeration Error!";
inline constexpr const char* ACCOUNT_LINK_ERROR_TITLE = "Account Link Error!";
inline constexpr const char* POPUP_INFO_TITLE = "Info";
inline constexpr const char* POPUP_CHALLENGE_FRIEND_TITLE = "Challenge Friend";
inline constexpr const char* POPUP_FIELDS_LEFT_EMPTY_ERROR_TITLE = "Error";
inline constexpr const char* POPUP_EMAIL_FORMAT_ERROR_TITLE = "Incorrect Format!";
inline constexpr const char* POPUP_NETWORK_ERROR_TITLE = "Network Error!";
inline constexpr const char* POPUP_LEAVE_GAME_TITLE = "Exit Game";
// The same title as POPUP_LEAVE_GAME_TITLE; the player can tell the two dialogs apart only by
// their messages, "leave the game" against "exit the game".
inline constexpr const char* POPUP_EXIT_GAME_TITLE = "Exit Game";
inline constexpr const char* POPUP_SIGNUP_TITLE = "Sign Up";
inline constexpr const char* POPUP_BUY_ITEM_TITLE = "Store";
inline constexpr const char* POPUP_BUY_ITEM_FAILED_TITLE = "Oops!";
// Reads like the title of a failed purchase but is a constant of its own, so either wording can
// change alone.
inline constexpr const char* POPUP_REWARD_NOT_REWARDED_TITLE = "Oops!";
inline constexpr const char* POPUP_GAME_UNDER_MAINTENANCE_TITLE = "Maintenance!";
inline constexpr const char* POPUP_GAME_UPDATE_TITLE = "Alert!";
inline constexpr const char* LOCAL_ALERT_STRING = "Alert!";
inline constexpr const char* POPUP_REWARD_REWARDED_TITLE = "Hurray!";
inline constexpr const char* TOURNAMENT_ENDED_TITLE = "Tournament ended";

// Dialog texts of sign-in and account
inline constexpr const char* FETCH_SOCIAL_DETAILS_ERROR_INFO = "Could not retreive user social details.";
inline constexpr const char* SIGN_IN_ERROR_INFO = "Could not sign-in user.";
inline constexpr const char* ACCOUNT_LINK_SERVER_ERROR_INFO = "There was an error while linking with social account.";
// Ends in a question, so whatever shows it has to offer a choice of answers, unlike the plain
// notices around it.
inline constexpr const char* ACCOUNT_LINK_ERROR_ALREADY_EXISTS_INFO =
    "There is already an account associated with this social id, Do you want to continue with current account?";
inline constexpr const char* ACCOUNT_LINK_ERROR_NOT_VERIFIED_INFO =
    "Your email is not verified, Please verify your account to Link.";
inline constexpr const char* FORGOT_PASSWORD_INFO =
    "Password reset procedure has been sent to the given email address.";
inline constexpr const char* FORGOT_PASSWORD_ERROR_INFO = "The email you provided does not exist.";
inline constexpr const char* POPUP_ALREADY_CONNECTED = "You are alreay online";
inline constexpr const char* POPUP_FIELDS_LEFT_EMPTY_ERROR_INFO = "Please fill all the fields";
inline constexpr const char* POPUP_EMAIL_EMPTY_ERROR_INFO = "Email cannot be empty";
inline constexpr const char* POPUP_EMAIL_FORMAT_ERROR_INFO = "Email is not in the correct format.";
inline constexpr const char* POPUP_EMAIL_EXISTS = "Email already exists.";
inline constexpr const char* POPUP_INVALID_CREDENTIALS = "Invalid Email/Password";
// The minimum of 6 is written into the text. If the limit changes where passwords are checked,
// this sentence has to change with it, or it tells the player a wrong length.
inline constexpr const char* POPUP_PASSWORD_LENGTH_INFO = "The password should be atleast 6 characters long.";
inline constexpr const char* POPUP_PASSWORD_MISMATCHED_INFO = "The password and confirm password do not match.";
inline constexpr const char* POPUP_LOGOUT_GAME_MESSAGE = "Do you want to logout?";
inline constexpr const char* POPUP_LOGGED_OUT_MESSAGE = "You have been logged-in from another device.";
// Word for word the same as POPUP_LOGGED_OUT_MESSAGE. A new wording has to go into both, or the
// text depends on which constant a dialog happens to use.
inline constexpr const char* POPUP_LOGGED_OUT_MESSAGE_LOGIN = "You have been logged-in from another device.";
inline constexpr const char* POPUP_LOGGED_OUT_MESSAGE_BLOCKED = "You have been banned by the administrator.";
inline constexpr const char* POPUP_LOGGED_OUT_MESSAGE_DELETED = "Your account has been deleted by the administrator.";
// The compiler joins the two literals with nothing between them, so the space that ends the first
// one is what keeps "data" and "when" apart.
inline constexpr const char* POPUP_CAN_PLAY_TOURNAMENT_WARNING =
    "You can continue as a guest, but if you login by any social media, you will be able to retain all of your data "
    "when switching the phone or reinstalling the app";
/// To be matched without regard to case.
inline constexpr const char* EMAIL_REGEX =
    R"(\A[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
    R"(@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\z)";

// Other dialog texts
inline constexpr const char* POPUP_INTERNET_NOT_CONNECTED_INFO = "You are not connected to the internet.";
inline constexpr const char* POPUP_LEAVE_GAME_INFO = "Do you want to leave the game?";
inline constexpr const char* POPUP_EXIT_GAME_MESSAGE = "Do you want to exit the game?";
inline constexpr const char* POPUP_SOMETHING_WENT_WRONG_MESSAGE = "Something went wrong";
inline constexpr const char* POPUP_GAME_UNDER_MAINTENANCE_MESSAGE = "The game is under maintenance";
// Worded for an update that the player has to install before going on; the next text only
// recommends one, so the two are not interchangeable.
inline constexpr const char* POPUP_GAME_MANDATORY_UPDATE_MESSAGE =
    "There is a new update available. Please update to the latest version to continue.";
inline constexpr const char* POPUP_GAME_TEMP_UPDATE_MESSAGE =
    "There is a new update available. Update the app for bug fixes.";
inline constexpr const char* POPUP_BUY_ITEM_MESSAGE = "Do you want to get this item?";
inline constexpr const char* POPUP_BUY_ITEM_FAILED_MESSAGE =
    "There waas an error buying this product. Please try again later.";
inline constexpr const char* POPUP_NOT_ENOUGH_GOLD_MESSAGE = "You do not have enough coins to complete this purchase.";
inline constexpr const char* POPUP_NOT_ENOUGH_GOLD_THEME_MESSAGE = "You do not have enough coins.";
// The {0} stands for the amount and has to be replaced before the text is shown: with 50 it reads
// "You have received 50 coins". QString::arg looks for markers such as %1 and would leave {0} as
// it is.
inline constexpr const char* POPUP_REWARD_REWARDED_MESSAGE = "You have received {0} coins";
inline constexpr const char* POPUP_REWARD_NO_ADS_AVAILABLE = "No ads available";
inline constexpr const char* POPUP_ONE_NEW_MESSAGE = "You have a new message.";
inline constexpr const char* POPUP_FRIEND_ALREADY_CHALLENGED_MESSAGE =
    "This user has already challenged you, Do you want to Accept the challenge?";
// Only the end of a sentence: a name and a space have to come before it, as in "Player7 has
// challenged You!". The next text works the same way.
inline constexpr const char* HAS_CHALLENGED_STRING = "has challenged You!";
inline constexpr const char* HAS_ACCEPTED_CHALLENGE = "has accepted your challenge";
// Starts in the middle of a sentence, so it has to follow another text and a space.
inline constexpr const char* TOURNAMENT_ENDED_MESSAGE = "and this match would not be evaluated";

// Button and status texts
inline constexpr const char* LOCAL_PLAY_NOW_STRING = "Play Now";
inline constexpr const char* LOCAL_ACCEPT_STRING = "Accept";
inline constexpr const char* LOCAL_DECLINE_STRING = "Decline";
inline constexpr const char* LOCAL_PLAY_STRING = "Play";
inline constexpr const char* LOCAL_RETRY_STRING = "Retry";
inline constexpr const char* LOCAL_UPDATE_STRING = "Update";
inline constexpr const char* LOCAL_EXIT_STRING = "Exit";
inline constexpr const char* LOCAL_INTERNET_DISCONNECTED_STRING = "Disconnected";
inline constexpr const char* LOCAL_INTERNET_CONNECTED_STRING = "Connected";
inline constexpr const char* POPUP_YES_TEXT = "Yes";
inline constexpr const char* POPUP_NO_Text = "No";
// The line break is part of the label, so the button needs the height for two lines. The three
// labels after it are built alike.
inline constexpr const char* LINK_WITH_GOOGLE = "Link with\nGoogle";
inline constexpr const char* LINKED_WITH_GOOGLE = "Linked with\nGoogle";
inline constexpr const char* LINK_WITH_FACEBOOK = "Link with\nFacebook";
inline constexpr const char* LINKED_WITH_FACEBOOK = "Linked with\nFacebook";
inline constexpr const char* PROFILE_DIALOG_TITLE_TEXT = "profile_update";
// A wildcard type that admits any image format, so code that reads the chosen file cannot count on
// one format such as PNG.
inline constexpr const char* PROFILE_MIME_TYPE = "image/*";

// Navigation events
inline constexpr const char* SHOW_THEMES_GE = "ShowThemes";
// The sender and the listener of an event meet through this text, which can differ from the
// constant's name, as it does here. Search for the constant and for the text before changing
// either; a mismatch gives no compiler error, only an event that nobody hears.
inline constexpr const char* SHOW_THEMES_FOR_CHALLENGE_GE = "ShowThemesFriends";
inline constexpr const char* SHOW_SEARCH_SCREEN_GE = "ShowSearchScreen";
inline constexpr const char* SHOW_TOURNAMENT_SEARCH_SCREEN_GE = "ShowTournamentSearchScreen";
inline constexpr const char* SHOW_WINNING_SCREEN_GE = "ShowWinningScreen";
inline constexpr const char* SHOW_TOURNAMENT_WINNING_SCREEN_GE = "ShowTournamentWinningScreen";
inline constexpr const char* SHOW_HUD_GE = "ShowHUD";
inline constexpr const char* SHOW_LOGIN_SCREEN_GE = "ShowLoginScreen";
inline constexpr const char* RESET_GAME_UI_GE = "ResetGameUI";
inline constexpr const char* SHOW_HOME_SCREEN_GE = "ShowHomeScreen";
inline constexpr const char* SHOW_LEADERBOARD_SCREEN_GE = "ShowLeaderboardScreen";
inline constexpr const char* PLAY_WITH_FRIENDS_GE = "PlayWithFriends";
inline constexpr const char* ENTER_TOURNAMENT_GE = "EnterTournament";
inline constexpr const char* START_TOURNAMENT_GE = "StartTournament";
inline constexpr const char* GOTO_SETTINGS_GE = "GotoSettings";

// Paths, to follow the API base
inline constexpr const char* POOL_API_REGISTRATION = "/v1/user/register";
// Starts with a slash and is appended to POOL_API_BASE_URL(), so that setting has to end without
// one; otherwise the joined address has two slashes in a row.
inline constexpr const char* POOL_API_SIGNIN_URL = "/v1/user/login";
inline constexpr const char* POOL_API_SIGNIN_SOCIAL_URL = "/v1/user/socialLogin";
inline constexpr const char* POOL_API_UPDATE_USER_URL = "/v1/user";
// The same path as the update above, so the HTTP method, not the address, has to tell a read from
// a change.
inline constexpr const char* POOL_API_GET_USER_DATA_URL = "/v1/user";
inline constexpr const char* POOL_API_FIND_MATCH_URL = "/v1/game/find_match";
inline constexpr const char* POOL_API_START_MATCH_TOURNAMENT = "/v1/tournament/startMatch";
inline constexpr const char* POOL_API_END_MATCH_URL = "/v1/game/endgame";
inline constexpr const char* POOL_API_CUE_FETCH_URL = "/v1/game/cueList";
inline constexpr const char* POOL_API_CUE_PURCHASE_URL = "/v1/game/purchaseCue";

// Keys of remote values
inline constexpr const char* POOL_VERSION_FIREBASE_KEY_ANDROID = "poolVersionAndroid";
inline constexpr const char* KORVI_IS_TOURNAMENT_ONLY_KEY = "isTournamentOnly";
inline constexpr const char* POOL_IS_UNDER_MAINTENANCE_KEY = "isUnderMaintenance";
// The same key as POOL_IS_UNDER_MAINTENANCE_KEY, so both constants lead to one remote value, and
// switching it acts on code that uses either.
inline constexpr const char* KORVI_IS_UNDER_MAINTENANCE_KEY = "isUnderMaintenance";
inline constexpr const char* POOL_AD_CONDITIONS_KEY = "adsConditions";

// Analytics
inline constexpr const char* EVENT_ONE_VS_ONE_CLICKED = "one_vs_one_clicked";
// Analytics counts events by this text. A renamed event starts a new series, and the counts
// gathered under the old name do not carry over.
inline constexpr const char* EVENT_SETTINGS_CLICKED = "settings_clicked";
inline constexpr const char* EVENT_SHOP_CLICKED = "shop_clicked";
inline constexpr const char* EVENT_CUE_SELECTED = "cue_selected";
// A parameter name accompanies an event, as the second argument of FirebaseHandler::LogEvent; an
// index such as 3 leaves there as the text "3".
inline constexpr const char* PARAMETER_SELECTED_CUE_INDEX_VALUE = "selected_cue_index";
inline constexpr const char* EVENT_TOURNAMENT_CLICKED = "tournament_clicked";
inline constexpr const char* PARAMETER_ENTERING_TOURNAMENT_FIRST_TIME = "first_registration";

// Room properties
inline constexpr const char* ROOM_HASKEY_PROPERTIES_THEME = "ThemeType";
// The writer and the reader of a room property must use the same key, so two builds with different
// texts here would not see each other's values.
inline constexpr const char* ROOM_HASKEY_PROPERTIES_PRIVATEROOM = "isPrivate";
inline constexpr const char* ROOM_HASKEY_PROPERTIES_TOURNAMENT = "isTournament";

// Names and ids
inline constexpr const char* HOME_SCENE_NAME = "Pool";
inline constexpr const char* BALL_LAYER = "Ball";
// A bare file name; the caller has to put a folder before it.
inline constexpr const char* KORVI_SCREENSHOT_FILE_NAME = "korvi_shared_img.png";

// Addresses, which are settings
QString POOL_API_BASE_URL();
// A second name for the same address. It asks the settings again on each call, so it follows
// POOL_API_BASE_URL() without a copy of its own.
inline QString ROOTAPI() { return POOL_API_BASE_URL(); }
QString POOL_STORE_LINK_ANDROID();
QString POOL_PRIVACY_POLICY_LINK();
QString POOL_TERMSANDCONDITIONS_LINK();

// The element type, const char*, and the length, 3 here, are deduced from the list, so a text can
// be added without changing a count. Loops should use size() rather than a written 3.
inline constexpr std::array SEARCHING_SCREEN_TEXT{"Creating Room", "Setting up lights", "Finding Opponent"};

/// Quick chat sends the index, so the order is fixed.
inline constexpr std::array CHAT_TEXT_MESSAGES{
    "Oops!",     "What a strike!", "Good Luck!", "Thanks",   "Well played!", "Great shot!",
    "Wow",       "Lucky shot!",    "So close",   "Nice try", "You're good",  "Good game!",
    "Heeheehee", "Ouch",           "Sorry",      "Bye bye",  "Argh!",        "Boo",
    "Eww",       "Phew",           "Woah!",      "Ahem",     "Hmm",          "Yahoo!",
    "Whatever",  "Unlucky"};

} // namespace korvi::Constants
