#pragma once

#include <string>

#include "utils/protocol/system_error.h"

namespace reef {

/// The text that the player is shown for a code, in the configured language; its decimal number when it has none.
std::string errmsg(ErrorCode code);

namespace GameError {
inline constexpr ErrorCode resourceNotEnough{0x00a1};
inline constexpr ErrorCode goldNotEnough{0x00a2};
inline constexpr ErrorCode treasureNotEnough{0x00a3};
inline constexpr ErrorCode luckyBagNotEnough{0x00a4};
inline constexpr ErrorCode bagNotEnough{0x00a5};
inline constexpr ErrorCode openHoleResLimit{0x00a6};
inline constexpr ErrorCode petGemNotEnough{0x00a7};
inline constexpr ErrorCode starCoreNotEnough{0x00a8};
inline constexpr ErrorCode petCoinNotEnough{0x00a9};
inline constexpr ErrorCode upmaterialNotEnough{0x00aa};
inline constexpr ErrorCode resourceNotExist{0x00ab};
inline constexpr ErrorCode unionResNotEnough{0x00ac};
inline constexpr ErrorCode goodsNotEnough{0x00ad};
inline constexpr ErrorCode goodsNotExist{0x00ae};
inline constexpr ErrorCode roleLevelNotEnough{0x00af};
inline constexpr ErrorCode fightPointNotEnough{0x00b0};
}  // namespace GameError

namespace AuthError {
inline constexpr ErrorCode tokenIsInvalid{0x0101};
inline constexpr ErrorCode tokenIsTimeout{0x0102};
inline constexpr ErrorCode nicknameIsInvalid{0x0103};
inline constexpr ErrorCode nicknameIsExists{0x0104};
inline constexpr ErrorCode hasRole{0x0105};
inline constexpr ErrorCode banAccount{0x0106};
inline constexpr ErrorCode imeiIsInvalid{0x0107};
}  // namespace AuthError

namespace CatchFishError {
inline constexpr ErrorCode noHaveGunType{0x0201};
inline constexpr ErrorCode passwordWrong{0x0202};
inline constexpr ErrorCode gunLevelTooLow{0x0203};
inline constexpr ErrorCode roomNotFound{0x0204};
inline constexpr ErrorCode fireCding{0x0205};
inline constexpr ErrorCode roomIsFull{0x0206};
inline constexpr ErrorCode lessThenMinGunLevel{0x0207};
inline constexpr ErrorCode joined{0x0208};
inline constexpr ErrorCode notEnoughMoney{0x0209};
inline constexpr ErrorCode bulletNotEnough{0x020a};
inline constexpr ErrorCode notStart{0x020b};
inline constexpr ErrorCode isInArena{0x020c};
inline constexpr ErrorCode arenaIsOver{0x020d};
inline constexpr ErrorCode gunLevelUnlock{0x020f};
inline constexpr ErrorCode energyNotFull{0x0210};
inline constexpr ErrorCode invalidSliceRate{0x0211};
}  // namespace CatchFishError

namespace RoleError {
inline constexpr ErrorCode cantChangName{0x0301};
inline constexpr ErrorCode freeGoldNumMax{0x0302};
inline constexpr ErrorCode freeGoldZero{0x0303};
inline constexpr ErrorCode freeGoldTimeLeft{0x0304};
inline constexpr ErrorCode mobileNotLock{0x0305};
inline constexpr ErrorCode noGoldEnergy{0x0306};
inline constexpr ErrorCode goldEnergyTooLow{0x0307};
inline constexpr ErrorCode noChangeBag{0x0308};
inline constexpr ErrorCode sendCodeTooFrequently{0x0309};
inline constexpr ErrorCode forbidLogin{0x030a};
}  // namespace RoleError

namespace DiskError {
inline constexpr ErrorCode canRoll{0x0401};
}  // namespace DiskError

namespace ChatError {
inline constexpr ErrorCode contentIsInvalid{0x0601};
inline constexpr ErrorCode speakTooOfen{0x0602};
inline constexpr ErrorCode forbidSpeak{0x0603};
inline constexpr ErrorCode targetOffline{0x0604};
inline constexpr ErrorCode channelNotExist{0x0605};
}  // namespace ChatError

namespace BoxError {
inline constexpr ErrorCode noOpenNum{0x0701};
}  // namespace BoxError

namespace FundError {
inline constexpr ErrorCode serverError{0x0901};
inline constexpr ErrorCode itemClose{0x0902};
inline constexpr ErrorCode itemSoldOut{0x0903};
inline constexpr ErrorCode roundClose{0x0904};
inline constexpr ErrorCode addressEmpty{0x0905};
inline constexpr ErrorCode addressError{0x0906};
inline constexpr ErrorCode gunExist{0x0907};
}  // namespace FundError

namespace MiscError {
inline constexpr ErrorCode miscCodeEmpty{0x0a01};
inline constexpr ErrorCode miscCodeNotExist{0x0a02};
inline constexpr ErrorCode miscCodeHadGet{0x0a03};
inline constexpr ErrorCode miscTypeNotExist{0x0a04};
inline constexpr ErrorCode notInUseTime{0x0a05};
inline constexpr ErrorCode useTheSameTypeMisccode{0x0a06};
inline constexpr ErrorCode invalidMiscInfo{0x0a07};
inline constexpr ErrorCode canNotReceive{0x0a08};
}  // namespace MiscError

namespace ActivityError {
inline constexpr ErrorCode diskNoNum{0x0b01};
inline constexpr ErrorCode canNotGet{0x0b02};
inline constexpr ErrorCode noRollNum{0x0b03};
inline constexpr ErrorCode diskNotOpen{0x0b04};
inline constexpr ErrorCode notOpen{0x0b05};
}  // namespace ActivityError

namespace ChargeError {
inline constexpr ErrorCode shopIndexError{0x0c01};
}  // namespace ChargeError

namespace MobileError {
inline constexpr ErrorCode hadExist{0x0d01};
inline constexpr ErrorCode httpError{0x0d02};
inline constexpr ErrorCode notMatch{0x0d03};
inline constexpr ErrorCode setNewPwdErr{0x0d04};
}  // namespace MobileError

namespace RankError {
inline constexpr ErrorCode hadGet{0x1101};
inline constexpr ErrorCode canNotGet{0x1102};
}  // namespace RankError

namespace MailError {
inline constexpr ErrorCode invalidMail{0x1201};
inline constexpr ErrorCode invalidAttach{0x1202};
}  // namespace MailError

namespace OnlineError {
inline constexpr ErrorCode cannotGet{0x1301};
inline constexpr ErrorCode hasGot{0x1302};
}  // namespace OnlineError

namespace TaskError {
inline constexpr ErrorCode canNotGet{0x1401};
inline constexpr ErrorCode hadGet{0x1402};
}  // namespace TaskError

namespace PotError {
inline constexpr ErrorCode timeError{0x1601};
inline constexpr ErrorCode codeError{0x1602};
}  // namespace PotError

namespace SevenDayError {
inline constexpr ErrorCode notOpen{0x1701};
inline constexpr ErrorCode canNotGet{0x1702};
}  // namespace SevenDayError

namespace SignDiskError {
inline constexpr ErrorCode hadDrawToday{0x1801};
inline constexpr ErrorCode awardCanNotGet{0x1802};
inline constexpr ErrorCode awardHadGet{0x1803};
}  // namespace SignDiskError

namespace WishPoolError {
inline constexpr ErrorCode overLeftNum{0x1901};
}  // namespace WishPoolError

namespace TreasureBowlError {
inline constexpr ErrorCode notLeftTimes{0x1b01};
}  // namespace TreasureBowlError

namespace CouponError {
inline constexpr ErrorCode notLeftTimes{0x1c01};
inline constexpr ErrorCode isOpen{0x1c02};
inline constexpr ErrorCode cannotGet{0x1c03};
inline constexpr ErrorCode hadGot{0x1c04};
}  // namespace CouponError

namespace BlessError {
inline constexpr ErrorCode luckyValueNotFull{0x1d01};
}  // namespace BlessError

namespace CrazyBoxError {
inline constexpr ErrorCode notLeftTimes{0x1f01};
inline constexpr ErrorCode isOpen{0x1f02};
}  // namespace CrazyBoxError

namespace DailyChargeError {
inline constexpr ErrorCode chargeDaysNotEnough{0x2001};
}  // namespace DailyChargeError

namespace InviteError {
inline constexpr ErrorCode notInActivityTime{0x2101};
inline constexpr ErrorCode inviteIdNotExist{0x2102};
inline constexpr ErrorCode hadGot{0x2103};
inline constexpr ErrorCode inviteNotEnough{0x2104};
inline constexpr ErrorCode canNotGet{0x2105};
}  // namespace InviteError

namespace ScoreLotteryError {
inline constexpr ErrorCode scoreNotEnough{0x2201};
}  // namespace ScoreLotteryError

namespace MoneyTreeError {
inline constexpr ErrorCode leftNumNotEnough{0x2301};
}  // namespace MoneyTreeError

namespace TreasurePalaceError {
inline constexpr ErrorCode openTimesNotEnough{0x2401};
}  // namespace TreasurePalaceError

namespace EggError {
inline constexpr ErrorCode notLeftTimes{0x2501};
inline constexpr ErrorCode isOpen{0x2502};
}  // namespace EggError

namespace GoldGunError {
inline constexpr ErrorCode prizeNotEnough{0x2601};
}  // namespace GoldGunError

namespace QBSignError {
inline constexpr ErrorCode notFindConfig{0x2701};
inline constexpr ErrorCode canNotReceive{0x2702};
}  // namespace QBSignError

namespace MorrowGiftError {
inline constexpr ErrorCode giftIsReceived{0x2801};
inline constexpr ErrorCode invalidReceivedTime{0x2802};
}  // namespace MorrowGiftError

}  // namespace reef
