// An outside reader and writer of the save format: the game's records, as Mono's own serialiser sees them.
//   copy IN OUT    reads a save and writes it again
//   other OUT      writes a save as a different version of the game might
//   foreign OUT    writes a stream that holds no player record
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum UnlockType { Star, TotalStar, Coin, Video }

[Serializable] public class RemoteConfig {
    public int lifeMax, lifeBySeconds, lifeEachWatchAds, countDieToShowAds, timePlayToShowAds, timeReduceToShowAds,
        countRebornToShowAds, starShowAds, playAtFirstOpen, unlockStageTemp, starTempCanUnlockNext;
    public float timeRebornCountDown, hideRebornCountDown, hideNextButton, levelScale, levelSpeed;
    public int levelCamMin, levelCamMax, levelAI;
    public string contentVerion, contentUpdateTime, testingAB;
    public int localPush, unlockPush, unlockDefault, _gameVibrate;
}

[Serializable] public class GameConfig : RemoteConfig {
    public string appIdAndroid, lastCheck;
    public int checkPerHour, countDieToRate, starToUnlockNewStage, pointSaveDafault, mapOffsetAppear, correctRoadRate;
    public int[] pointSave, pointStar, coinOnStar, cameraBehaviour, minTimePerNoteLevel, smallRoadRatePerStar,
        jumpRatePerStar;
    public float minPlayerSpeed, minDistanceForSmallRoad;
    public PointBonus[] pointBonus;
    public List<string> admin;
}

[Serializable] public class PointBonus { public int type, score; public float range; }

[Serializable] public class Stage {
    public string id, name;
    public int perfect, process, rank, bestScore, unlock, index, numb, unlockPay, unlockCost;
    public long totalPlay, totalPlayPass, totalPlayEnd, unlockTemp;
    public float totalTime;
    public UnlockType unlockType;
}

[Serializable] public class TrackData { public string urlAudio, urlMidi; }

[Serializable] public class TrackBase {
    public int index, midiType, level, smoothCam;
    public string id, name, urlAudio, urlMidi, updateTime;
    public List<TrackData> urlAudioList;
    public bool isPublished;
    public float speed;
    public float[] zoomCam;
}

[Serializable] public class Track : TrackBase { public string artist, status, source, note, sourceUrl; }

[Serializable] public class CharacterData {
    public int index, unlockFree, unlockCost, costUnlock;
    public string id;
    public bool isUnlocked;
}

[Serializable] public class PlayerBase { public string id, email, name; }

[Serializable] public class PlayerOnCloud : PlayerBase {
    public int totalCoin;
    public long totalPerfect, totalTimePlay;
    public List<Stage> stages;
}

[Serializable] public class UserData : PlayerOnCloud {
    public GameConfig gameConfig;
    public List<Track> tracks;
    public List<CharacterData> chars;
    public long firstTimeOpen, infinityLifeCountDown;
    public int totalStart, totalPass, totalEnd, adsBannerImpression, adsBannerClick, adsIntersititialImpression,
        adsIntersititialClick, adsRewardedImpression, adsRewardedClick, totalOpen, lastPlayStage, currentChar,
        currentMap, currentLife, currentLifeCountDown;
    public string lastPlayStageId, ABtesting, updateTime;
    public bool isRated;

    // Members that the game does not know.
    public object[] extras;
    public DateTime extraDate;
    public decimal extraAmount;
    public char extraLetter;
}

static class SavePeer {
    static UserData OtherVersion() {
        var stage = new Stage { id = "ode", name = "ode", rank = 2, unlockType = UnlockType.Coin };
        return new UserData {
            stages = new List<Stage>(1000) { stage, null, stage },
            chars = new List<CharacterData>(8) { new CharacterData { costUnlock = 4 } },
            currentLife = 9,
            extras = new object[] { 1.5, (byte)2, "three", new[] { new[] { 4 } }, Guid.Empty },
            extraLetter = '\u6B4C',
        };
    }

    static void Main(string[] arguments) {
        var formatter = new BinaryFormatter();
        object graph = arguments[0] == "copy" ? (UserData)formatter.Deserialize(File.OpenRead(arguments[1]))
            : arguments[0] == "other" ? OtherVersion() : (object)new Stage();
        using (var output = File.Create(arguments[arguments.Length - 1])) formatter.Serialize(output, graph);
    }
}
