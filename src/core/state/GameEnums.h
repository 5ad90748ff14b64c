// The selections and account kinds of the game state. `GameData` offers each under its own name too.
#pragma once

namespace zv {

// `Story` only marks the race page's choice: a rival race starts as one of the others.
enum class RaceType { Drag, Street, Multiplayer, Story };
enum class Distance { Quater_mile, Half_mile, One_mile };
enum class StreetPlayType { Cruise, CatchTheFlag, Touge, TimeAttack };
enum class TimeAttackType { FoodDelivery, ParcelDelivery, CarDelivery };
enum class ManualAuto { Manual, Auto };
enum class GameScene { WelcomeScreen, MainMenu, Garage, DelearShip, SinglePlayer, MultiPlayer, ValuesEditor };

enum class LoginType { none, gust, google };  // Stored in saves.
enum class SyncDataChoice { GuestData, GoogleData };

}  // namespace zv
