// The reference side of the save file interop tests: .NET's own BinaryFormatter writing and
// reading the two save classes. Compiled as the assembly "OlympusForge", so the library name it
// records is the one the game's writer uses.
//
//   OlympusForge.exe encode TEXT OUT   the record given as interop text, serialized to OUT
//   OlympusForge.exe decode IN         the record deserialized from IN, printed as interop text
//
// Interop text: one line per field in declaration order, "name value..."; items take one line
// per entry ("item" and its eight fields, "null", or "ref K" for the same object as entry K).
// Strings are "~" (null) or "x" and their UTF-8 bytes in hex; floats are their bits in hex.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveData
{
    [Serializable]
    public class Items
    {
        public string Tag;
        public string Name;
        public int Count;
        public int CountInGame;
        public int Max;
        public bool Available;
        public bool Countable;
        public bool isActive;

        public Items(string tag, string name, int count, int max, bool available, bool countable, bool active)
        {
            Tag = tag;
            Name = name;
            Count = count;
            Max = max;
            Available = available;
            Countable = countable;
            isActive = active;
        }
    }

    public Items[] items;
    public int[] leverForEnebled;
    public bool[] isActive;
    public bool tutorial;
    public bool tutorialHello;
    public bool tutorialInventar;
    public bool tutorialInvGo;
    public bool sound;
    public int[] stars;
    public bool[] payActive;
    public int level;
    public int fakeScore;
    public int nextLevel;
    public int levelScore;
    public int highScore;
    public int lives;
    public int ambrosia;
    public int heroDamage;
    public int heroSave;
    public float hpHero;
    public float fillHpHero;
    public float decrease;
    public bool changeData;
    public string enemyTag;
}

static class InteropText
{
    static readonly string[] FieldOrder = {
        "items", "leverForEnebled", "isActive", "tutorial", "tutorialHello", "tutorialInventar",
        "tutorialInvGo", "sound", "stars", "payActive", "level", "fakeScore", "nextLevel",
        "levelScore", "highScore", "lives", "ambrosia", "heroDamage", "heroSave", "hpHero",
        "fillHpHero", "decrease", "changeData", "enemyTag",
    };

    static string Str(string s)
    {
        if (s == null) return "~";
        return "x" + BitConverter.ToString(Encoding.UTF8.GetBytes(s)).Replace("-", "").ToLowerInvariant();
    }

    // Interned, so that equal strings are one object, as the game's literals are.
    static string ParseStr(string token)
    {
        if (token == "~") return null;
        if (token[0] != 'x') throw new FormatException("bad string " + token);
        var hex = token.Substring(1);
        var bytes = new byte[hex.Length / 2];
        for (int i = 0; i < bytes.Length; i++) bytes[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
        return string.Intern(Encoding.UTF8.GetString(bytes));
    }

    static string B(bool b) { return b ? "1" : "0"; }
    static bool ParseB(string t) { return t == "1"; }
    static string F(float f) { return BitConverter.ToUInt32(BitConverter.GetBytes(f), 0).ToString("x8"); }
    static float ParseF(string t) { return BitConverter.ToSingle(BitConverter.GetBytes(Convert.ToUInt32(t, 16)), 0); }

    static string Ints(int[] a) { return a == null ? "~" : a.Length + string.Concat(a.Select(v => " " + v)); }
    static string Bools(bool[] a) { return a == null ? "~" : a.Length + string.Concat(a.Select(v => " " + B(v))); }

    // A new array each time: LINQ would hand out one shared empty array, which the formatter
    // then writes once.
    static T[] ParseArray<T>(string[] t, Func<string, T> parse)
    {
        if (t[1] == "~") return null;
        var a = new T[int.Parse(t[1])];
        for (int i = 0; i < a.Length; i++) a[i] = parse(t[i + 2]);
        return a;
    }

    public static string Write(SaveData d)
    {
        var o = new StringBuilder();
        if (d.items == null) o.Append("items ~\n");
        else
        {
            o.Append("items ").Append(d.items.Length).Append('\n');
            for (int i = 0; i < d.items.Length; i++)
            {
                var it = d.items[i];
                int same = Array.FindIndex(d.items, 0, i, x => x != null && ReferenceEquals(x, it));
                if (it == null) o.Append("null\n");
                else if (same >= 0) o.Append("ref ").Append(same).Append('\n');
                else o.Append("item ").Append(Str(it.Tag)).Append(' ').Append(Str(it.Name)).Append(' ')
                    .Append(it.Count).Append(' ').Append(it.CountInGame).Append(' ').Append(it.Max).Append(' ')
                    .Append(B(it.Available)).Append(' ').Append(B(it.Countable)).Append(' ').Append(B(it.isActive))
                    .Append('\n');
            }
        }
        o.Append("leverForEnebled ").Append(Ints(d.leverForEnebled)).Append('\n');
        o.Append("isActive ").Append(Bools(d.isActive)).Append('\n');
        o.Append("tutorial ").Append(B(d.tutorial)).Append('\n');
        o.Append("tutorialHello ").Append(B(d.tutorialHello)).Append('\n');
        o.Append("tutorialInventar ").Append(B(d.tutorialInventar)).Append('\n');
        o.Append("tutorialInvGo ").Append(B(d.tutorialInvGo)).Append('\n');
        o.Append("sound ").Append(B(d.sound)).Append('\n');
        o.Append("stars ").Append(Ints(d.stars)).Append('\n');
        o.Append("payActive ").Append(Bools(d.payActive)).Append('\n');
        o.Append("level ").Append(d.level).Append('\n');
        o.Append("fakeScore ").Append(d.fakeScore).Append('\n');
        o.Append("nextLevel ").Append(d.nextLevel).Append('\n');
        o.Append("levelScore ").Append(d.levelScore).Append('\n');
        o.Append("highScore ").Append(d.highScore).Append('\n');
        o.Append("lives ").Append(d.lives).Append('\n');
        o.Append("ambrosia ").Append(d.ambrosia).Append('\n');
        o.Append("heroDamage ").Append(d.heroDamage).Append('\n');
        o.Append("heroSave ").Append(d.heroSave).Append('\n');
        o.Append("hpHero ").Append(F(d.hpHero)).Append('\n');
        o.Append("fillHpHero ").Append(F(d.fillHpHero)).Append('\n');
        o.Append("decrease ").Append(F(d.decrease)).Append('\n');
        o.Append("changeData ").Append(B(d.changeData)).Append('\n');
        o.Append("enemyTag ").Append(Str(d.enemyTag)).Append('\n');
        return o.ToString();
    }

    public static SaveData Read(string text)
    {
        var lines = new Queue<string[]>(text.Split(new[] { '\n' }, StringSplitOptions.RemoveEmptyEntries)
            .Select(l => l.Split(' ')));
        var d = new SaveData();
        var fields = new Dictionary<string, string[]>();
        var first = lines.Dequeue();
        if (first[0] != "items") throw new FormatException("items expected");
        if (first[1] != "~")
        {
            d.items = new SaveData.Items[int.Parse(first[1])];
            for (int i = 0; i < d.items.Length; i++)
            {
                var t = lines.Dequeue();
                if (t[0] == "ref") d.items[i] = d.items[int.Parse(t[1])];
                else if (t[0] == "item")
                {
                    d.items[i] = new SaveData.Items(ParseStr(t[1]), ParseStr(t[2]), int.Parse(t[3]), int.Parse(t[5]),
                        ParseB(t[6]), ParseB(t[7]), ParseB(t[8]));
                    d.items[i].CountInGame = int.Parse(t[4]);
                }
            }
        }
        foreach (var name in FieldOrder.Skip(1))
        {
            var t = lines.Dequeue();
            if (t[0] != name) throw new FormatException(name + " expected, got " + t[0]);
            fields[name] = t;
        }
        d.leverForEnebled = ParseArray(fields["leverForEnebled"], int.Parse);
        d.isActive = ParseArray(fields["isActive"], ParseB);
        d.tutorial = ParseB(fields["tutorial"][1]);
        d.tutorialHello = ParseB(fields["tutorialHello"][1]);
        d.tutorialInventar = ParseB(fields["tutorialInventar"][1]);
        d.tutorialInvGo = ParseB(fields["tutorialInvGo"][1]);
        d.sound = ParseB(fields["sound"][1]);
        d.stars = ParseArray(fields["stars"], int.Parse);
        d.payActive = ParseArray(fields["payActive"], ParseB);
        d.level = int.Parse(fields["level"][1]);
        d.fakeScore = int.Parse(fields["fakeScore"][1]);
        d.nextLevel = int.Parse(fields["nextLevel"][1]);
        d.levelScore = int.Parse(fields["levelScore"][1]);
        d.highScore = int.Parse(fields["highScore"][1]);
        d.lives = int.Parse(fields["lives"][1]);
        d.ambrosia = int.Parse(fields["ambrosia"][1]);
        d.heroDamage = int.Parse(fields["heroDamage"][1]);
        d.heroSave = int.Parse(fields["heroSave"][1]);
        d.hpHero = ParseF(fields["hpHero"][1]);
        d.fillHpHero = ParseF(fields["fillHpHero"][1]);
        d.decrease = ParseF(fields["decrease"][1]);
        d.changeData = ParseB(fields["changeData"][1]);
        d.enemyTag = ParseStr(fields["enemyTag"][1]);
        return d;
    }
}

static class Program
{
    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 3 && args[0] == "encode")
            {
                var record = InteropText.Read(File.ReadAllText(args[1]));
                using (var file = File.Create(args[2])) new BinaryFormatter().Serialize(file, record);
                return 0;
            }
            if (args.Length == 2 && args[0] == "decode")
            {
                object root;
                using (var file = File.OpenRead(args[1])) root = new BinaryFormatter().Deserialize(file);
                var record = root as SaveData;
                if (record == null) throw new InvalidDataException("root is " + root.GetType());
                Console.Out.Write(InteropText.Write(record));
                return 0;
            }
            Console.Error.WriteLine("usage: OlympusForge.exe encode TEXT OUT | decode IN");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }
}
