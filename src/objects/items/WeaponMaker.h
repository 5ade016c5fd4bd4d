#pragma once

#include "data/WeaponCode.h"

class BaseWeapon;

// The weapon of a code, made by its row's class (WeaponRow::maker) from its row; the toilet
// pump for a code the table does not hold. Null only when making it failed.
BaseWeapon* makeWeapon(int code);
