#include "app/error_code.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "app/utils/lang.h"

namespace reef {
namespace {

struct ErrorText {
    ErrorCode code;
    std::string_view key;
};

constexpr ErrorText ERROR_TEXTS[] = {
    {SystemError::success, "ERRORCODE_MSG_TIPS_7"},
    {SystemError::forward, "ERRORCODE_MSG_TIPS_8"},
    {SystemError::unknown, "ERRORCODE_MSG_TIPS_9"},
    {SystemError::timeout, "ERRORCODE_MSG_TIPS_10"},
    {SystemError::serialize, "ERRORCODE_MSG_TIPS_11"},
    {SystemError::argument, "ERRORCODE_MSG_TIPS_12"},
    {SystemError::notImplement, "ERRORCODE_MSG_TIPS_13"},
    {SystemError::illegalOperation, "ERRORCODE_MSG_TIPS_14"},
    {SystemError::db, "ERRORCODE_MSG_TIPS_15"},
    {SystemError::messageTooLong, "ERRORCODE_MSG_TIPS_16"},
    {SystemError::protoNotExisits, "ERRORCODE_MSG_TIPS_17"},
    {SystemError::notLogin, "ERRORCODE_MSG_TIPS_18"},
    {SystemError::serviceIsStoped, "ERRORCODE_MSG_TIPS_19"},
    {SystemError::busy, "ERRORCODE_MSG_TIPS_20"},
    {SystemError::logined, "ERRORCODE_MSG_TIPS_21"},
    {SystemError::network, "ERRORCODE_MSG_TIPS_22"},
    {SystemError::ServerMaintenance, "ERRORCODE_MSG_TIPS_23"},
    {SystemError::config, "ERRORCODE_MSG_TIPS_24"},
    {SystemError::roleIsSeal, "ERRORCODE_MSG_TIPS_25"},
    {SystemError::loginExpetion, "ERRORCODE_MSG_TIPS_26"},

    {GameError::resourceNotEnough, "ERRORCODE_MSG_TIPS_27"},
    {GameError::goldNotEnough, "ERRORCODE_MSG_TIPS_5"},
    {GameError::treasureNotEnough, "ERRORCODE_MSG_TIPS_2"},
    {GameError::luckyBagNotEnough, "ERRORCODE_MSG_TIPS_28"},
    {GameError::bagNotEnough, "ERRORCODE_MSG_TIPS_29"},
    {GameError::openHoleResLimit, "ERRORCODE_MSG_TIPS_30"},
    {GameError::petGemNotEnough, "ERRORCODE_MSG_TIPS_31"},
    {GameError::starCoreNotEnough, "ERRORCODE_MSG_TIPS_32"},
    {GameError::petCoinNotEnough, "ERRORCODE_MSG_TIPS_33"},
    {GameError::upmaterialNotEnough, "ERRORCODE_MSG_TIPS_34"},
    {GameError::resourceNotExist, "ERRORCODE_MSG_TIPS_35"},
    {GameError::unionResNotEnough, "ERRORCODE_MSG_TIPS_36"},
    {GameError::goodsNotEnough, "ERRORCODE_MSG_TIPS_37"},
    {GameError::goodsNotExist, "ERRORCODE_MSG_TIPS_38"},
    {GameError::roleLevelNotEnough, "ERRORCODE_MSG_TIPS_39"},
    {GameError::fightPointNotEnough, "ERRORCODE_MSG_TIPS_40"},

    {AuthError::tokenIsInvalid, "ERRORCODE_MSG_TIPS_41"},
    {AuthError::tokenIsTimeout, "ERRORCODE_MSG_TIPS_42"},
    {AuthError::nicknameIsInvalid, "ERRORCODE_MSG_TIPS_43"},
    {AuthError::nicknameIsExists, "ERRORCODE_MSG_TIPS_44"},
    {AuthError::hasRole, "ERRORCODE_MSG_TIPS_45"},
    {AuthError::banAccount, "ERRORCODE_MSG_TIPS_46"},
    {AuthError::imeiIsInvalid, "ERRORCODE_MSG_TIPS_47"},

    {CatchFishError::noHaveGunType, "ERRORCODE_MSG_TIPS_48"},
    {CatchFishError::passwordWrong, "LOGIN_PASSWORD_ERROR"},
    {CatchFishError::gunLevelTooLow, "ERRORCODE_MSG_TIPS_49"},
    {CatchFishError::roomNotFound, "ERRORCODE_MSG_TIPS_50"},
    {CatchFishError::fireCding, "ERRORCODE_MSG_TIPS_51"},
    {CatchFishError::roomIsFull, "ERRORCODE_MSG_TIPS_1"},
    {CatchFishError::lessThenMinGunLevel, "ERRORCODE_MSG_TIPS_52"},
    {CatchFishError::joined, "ERRORCODE_MSG_TIPS_53"},
    {CatchFishError::notEnoughMoney, "ERRORCODE_MSG_TIPS_54"},
    {CatchFishError::bulletNotEnough, "ERRORCODE_MSG_TIPS_55"},
    {CatchFishError::notStart, "ERRORCODE_MSG_TIPS_56"},
    {CatchFishError::isInArena, "ERRORCODE_MSG_TIPS_57"},
    {CatchFishError::arenaIsOver, "ERRORCODE_MSG_TIPS_58"},
    {CatchFishError::gunLevelUnlock, "ERRORCODE_MSG_TIPS_59"},
    {CatchFishError::energyNotFull, "ERRORCODE_MSG_TIPS_60"},
    {CatchFishError::invalidSliceRate, "ERRORCODE_MSG_TIPS_61"},

    {RoleError::cantChangName, "ERRORCODE_MSG_TIPS_63"},
    {RoleError::freeGoldNumMax, "ERRORCODE_MSG_TIPS_64"},
    {RoleError::freeGoldZero, "ERRORCODE_MSG_TIPS_65"},
    {RoleError::freeGoldTimeLeft, "ERRORCODE_MSG_TIPS_66"},
    {RoleError::mobileNotLock, "ERRORCODE_MSG_TIPS_67"},
    {RoleError::noGoldEnergy, "ERRORCODE_MSG_TIPS_68"},
    {RoleError::goldEnergyTooLow, "ERRORCODE_MSG_TIPS_6"},
    {RoleError::noChangeBag, "ERRORCODE_MSG_TIPS_69"},
    {RoleError::sendCodeTooFrequently, "ERRORCODE_MSG_TIPS_70"},
    {RoleError::forbidLogin, "ERRORCODE_MSG_TIPS_71"},

    {DiskError::canRoll, "ERRORCODE_MSG_TIPS_72"},

    {ChatError::contentIsInvalid, "ERRORCODE_MSG_TIPS_73"},
    {ChatError::speakTooOfen, "ERRORCODE_MSG_TIPS_74"},
    {ChatError::forbidSpeak, "ERRORCODE_MSG_TIPS_75"},
    {ChatError::targetOffline, "ERRORCODE_MSG_TIPS_76"},
    {ChatError::channelNotExist, "ERRORCODE_MSG_TIPS_77"},

    {BoxError::noOpenNum, "ERRORCODE_MSG_TIPS_78"},

    {FundError::serverError, "ERRORCODE_MSG_TIPS_79"},
    {FundError::itemClose, "ERRORCODE_MSG_TIPS_80"},
    {FundError::itemSoldOut, "ERRORCODE_MSG_TIPS_81"},
    {FundError::roundClose, "ERRORCODE_MSG_TIPS_82"},
    {FundError::addressEmpty, "ERRORCODE_MSG_TIPS_83"},
    {FundError::addressError, "ERRORCODE_MSG_TIPS_84"},
    {FundError::gunExist, "ERRORCODE_MSG_TIPS_85"},

    {MiscError::miscCodeEmpty, "ERRORCODE_MSG_TIPS_86"},
    {MiscError::miscCodeNotExist, "ERRORCODE_MSG_TIPS_87"},
    {MiscError::miscCodeHadGet, "ERRORCODE_MSG_TIPS_88"},
    {MiscError::miscTypeNotExist, "ERRORCODE_MSG_TIPS_89"},
    {MiscError::notInUseTime, "ERRORCODE_MSG_TIPS_90"},
    {MiscError::useTheSameTypeMisccode, "ERRORCODE_MSG_TIPS_91"},
    {MiscError::invalidMiscInfo, "ERRORCODE_MSG_TIPS_92"},
    {MiscError::canNotReceive, "ERRORCODE_MSG_TIPS_93"},

    {ActivityError::diskNoNum, "ERRORCODE_MSG_TIPS_94"},
    {ActivityError::canNotGet, "ERRORCODE_MSG_TIPS_95"},
    {ActivityError::noRollNum, "ERRORCODE_MSG_TIPS_96"},
    {ActivityError::diskNotOpen, "ERRORCODE_MSG_TIPS_97"},
    {ActivityError::notOpen, "ERRORCODE_MSG_TIPS_4"},

    {ChargeError::shopIndexError, "ERRORCODE_MSG_TIPS_98"},

    {MobileError::hadExist, "ERRORCODE_MSG_TIPS_99"},
    {MobileError::httpError, "ERRORCODE_MSG_TIPS_100"},
    {MobileError::notMatch, "ERRORCODE_MSG_TIPS_101"},
    {MobileError::setNewPwdErr, "ERRORCODE_MSG_TIPS_102"},

    {RankError::hadGet, "ERRORCODE_MSG_TIPS_103"},
    {RankError::canNotGet, "ERRORCODE_MSG_TIPS_104"},

    {MailError::invalidMail, "ERRORCODE_MSG_TIPS_105"},
    {MailError::invalidAttach, "ERRORCODE_MSG_TIPS_106"},

    {OnlineError::cannotGet, "ERRORCODE_MSG_TIPS_107"},
    {OnlineError::hasGot, "ERRORCODE_MSG_TIPS_108"},

    {TaskError::canNotGet, "ERRORCODE_MSG_TIPS_109"},
    {TaskError::hadGet, "ERRORCODE_MSG_TIPS_110"},

    {PotError::timeError, "ERRORCODE_MSG_TIPS_110"},
    {PotError::codeError, "ERRORCODE_MSG_TIPS_111"},

    {SevenDayError::notOpen, "ERRORCODE_MSG_TIPS_112"},
    {SevenDayError::canNotGet, "ERRORCODE_MSG_TIPS_113"},

    {SignDiskError::hadDrawToday, "ERRORCODE_MSG_TIPS_114"},
    {SignDiskError::awardCanNotGet, "ERRORCODE_MSG_TIPS_115"},
    {SignDiskError::awardHadGet, "ERRORCODE_MSG_TIPS_116"},

    {WishPoolError::overLeftNum, "ERRORCODE_MSG_TIPS_117"},

    {TreasureBowlError::notLeftTimes, "NO_MORE_TIMES"},

    {CouponError::notLeftTimes, "ERRORCODE_MSG_TIPS_118"},
    {CouponError::isOpen, "ERRORCODE_MSG_TIPS_119"},
    {CouponError::cannotGet, "ERRORCODE_MSG_TIPS_120"},
    {CouponError::hadGot, "ERRORCODE_MSG_TIPS_121"},

    {BlessError::luckyValueNotFull, "ERRORCODE_MSG_TIPS_122"},

    {CrazyBoxError::notLeftTimes, "ERRORCODE_MSG_TIPS_123"},
    {CrazyBoxError::isOpen, "ERRORCODE_MSG_TIPS_124"},

    {DailyChargeError::chargeDaysNotEnough, "ERRORCODE_MSG_TIPS_125"},

    {InviteError::notInActivityTime, "ERRORCODE_MSG_TIPS_126"},
    {InviteError::inviteIdNotExist, "ERRORCODE_MSG_TIPS_127"},
    {InviteError::hadGot, "ERRORCODE_MSG_TIPS_128"},
    {InviteError::inviteNotEnough, "ERRORCODE_MSG_TIPS_129"},
    {InviteError::canNotGet, "ERRORCODE_MSG_TIPS_130"},

    {ScoreLotteryError::scoreNotEnough, "ERRORCODE_MSG_TIPS_131"},

    {MoneyTreeError::leftNumNotEnough, "ERRORCODE_MSG_TIPS_132"},

    {TreasurePalaceError::openTimesNotEnough, "ERRORCODE_MSG_TIPS_133"},

    {EggError::notLeftTimes, "NO_MORE_TIMES"},
    {EggError::isOpen, "ERRORCODE_MSG_TIPS_134"},

    {GoldGunError::prizeNotEnough, "ERRORCODE_MSG_TIPS_135"},

    {QBSignError::notFindConfig, "ERRORCODE_MSG_TIPS_136"},
    {QBSignError::canNotReceive, "ERRORCODE_MSG_TIPS_137"},

    {MorrowGiftError::giftIsReceived, "ERRORCODE_MSG_TIPS_138"},
    {MorrowGiftError::invalidReceivedTime, "ERRORCODE_MSG_TIPS_139"},
};

static_assert(std::ranges::adjacent_find(ERROR_TEXTS, std::greater_equal{}, &ErrorText::code) == std::end(ERROR_TEXTS),
              "had the same error code twice, or the codes do not ascend");

}  // namespace

std::string errmsg(ErrorCode code) {
    const auto* found = std::ranges::find(ERROR_TEXTS, code, &ErrorText::code);
    if (found == std::end(ERROR_TEXTS)) return std::to_string(static_cast<int>(code));
    return _LANG(found->key);
}

}  // namespace reef
