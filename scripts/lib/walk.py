#!/usr/bin/env python3
# Plays every screen of the real game in a window, with the pointer and the back key only, and keeps a screenshot
# of each. A headless driver of the same size, in step with it, says where each control stands and which screen
# and overlays are up. Arguments: WIDTH HEIGHT t|n OUTPUT BUILD. Run under Xvfb; see scripts/walk.
import atexit, json, subprocess, sys, os, time
B = sys.argv[5]
class Server:
    def __init__(self, data):
        self.p = subprocess.Popen([B+"/korvi-server","--data",data,"--listen","127.0.0.1:0"], stdout=subprocess.PIPE, text=True)
        line = self.p.stdout.readline(); self.url = line.split()[-1]
class Drv:
    def __init__(self, url, data, w, h, touch=False, seed=1, extra_env=None):
        cfg = data + ".json"
        json.dump({"window":{"width":w,"height":h},"account":{"useKeychain":False}}, open(cfg,"w"))
        args=[B+"/korvi-driver","--data",data,"--server",url,"--config",cfg,"--seed",str(seed)]
        if touch: args.append("--touch")
        self.err = open(data+".err","w")
        env=dict(os.environ); env.update(extra_env or {})
        self.p = subprocess.Popen(args, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err, text=True)
    def do(self, **req):
        self.p.stdin.write(json.dumps(req)+"\n"); self.p.stdin.flush()
        r = json.loads(self.p.stdout.readline())
        if r.get("faults"): print("FAULTS", req, r["faults"])
        return r
def finish(d, s):
    d.p.stdin.close(); d.p.wait(timeout=30); s.p.terminate(); s.p.wait()

PATHS = [["home.profile"],["home.profile","profile.changePhoto"],["home.profile","profile.close"],
["home.freeCoins"],["home.freeCoins","ad.close"],
["home.oneOnOne"],["home.oneOnOne","themes.next"],["home.oneOnOne","themes.next","themes.previous"],["home.oneOnOne","themes.play","WAIT2"],["home.oneOnOne","themes.back"],
["home.tournament"],["home.tournament","tournament.enter"],["home.tournament","tournament.back"],
["home.friends"],["home.friends","friends.challengesTab"],["home.friends","friends.find"],["home.friends","friends.back"],
["home.store"],["home.store","store.cues.1.buy"],["home.store","store.back"],
["home.shop"],["home.shop","update.close"],["home.shop","update.ok","WAIT2"],["home.shop","update.ok","WAIT2","shop.categories.1.select"],["home.shop","update.ok","WAIT2","shop.categories.2.select"],["home.shop","update.ok","WAIT2","shop.categories.3.select"],["home.shop","update.ok","WAIT2","shop.categories.4.select"],["home.shop","update.ok","WAIT2","shop.categories.5.select"],["home.shop","update.ok","WAIT2","shop.categories.6.select"],["home.shop","update.ok","WAIT2","shop.products.1.select"],
["home.replay","WAIT1"],
["home.chat"],["home.chat","chat.back"],
["home.settings"],["home.settings","settings.sfx"],["home.settings","settings.graphics3D"],["home.settings","settings.graphics2D"],["home.settings","settings.language.1.choose"],["home.settings","settings.language.2.choose"],["home.settings","settings.language.0.choose"],["home.settings","settings.google"],["home.settings","settings.facebook"],["home.settings","settings.logout"],["home.settings","settings.privacy"],["home.settings","settings.terms"],["home.settings","settings.back"],
["home.computer","WAIT3"],["home.computer","WAIT3","hud.view"],["home.computer","WAIT3","hud.chat"],["home.computer","WAIT3","hud.share"],["home.computer","WAIT3","hud.autoShot"],["home.computer","WAIT3","hud.jump"],["home.computer","WAIT3","hud.assist","WAIT12"],["home.computer","WAIT3","hud.me.card"],["home.computer","WAIT3","hud.leave"],
["home.twoPlayers","WAIT3"],["home.twoPlayers","WAIT3","hud.view"],["home.twoPlayers","WAIT3","hud.leave","dialog.ok","WAIT3"]
]
w,h = int(sys.argv[1]), int(sys.argv[2]); touch = sys.argv[3]=="t"
D=os.path.join(sys.argv[4], f"{w}x{h}{'-touch' if touch else ''}")
os.makedirs(D, exist_ok=True)
s = Server(f"{D}/srv")
cfg=f"{D}/game.json"; json.dump({"window":{"width":w,"height":h},"account":{"useKeychain":False}}, open(cfg,"w"))
args=[B+"/korvi-pool","--data",f"{D}/game","--server",s.url,"--config",cfg]+(["--touch"] if touch else [])
gerr=open(f"{D}/game.err","w")
g=subprocess.Popen(args, stderr=gerr, stdout=gerr)
win=subprocess.run(["timeout","60","xdotool","search","--sync","--onlyvisible","--pid",str(g.pid)],capture_output=True,text=True).stdout.split()[0]
subprocess.run(["xdotool","windowfocus","--sync",win])
d = Drv(s.url, f"{D}/drv", w, h, touch, extra_env={"QT_QPA_PLATFORM":"offscreen"})
# A walk that breaks off (a full disk, a crash) leaves nothing running.
atexit.register(lambda: [p.kill() for p in (d.p, g, s.p) if p.poll() is None])
log=open(f"{D}/report.txt","w")
def P(*a): print(*a, file=log, flush=True); print(*a, flush=True)
n=[0]
def wait(sec):
    time.sleep(sec); d.do(do="run", seconds=sec)
def shot(name):
    n[0]+=1; p=f"{D}/{n[0]:03d}-{name}.png"
    subprocess.run(["import","-window",win,p]); return p
def where(name):
    for c in d.do(do="layout")["controls"]:
        if c["name"]==name and c["enabled"]: return c["x"]+c["w"]/2, c["y"]+c["h"]/2
    return None
def click(name, settle=1.2):
    pos=where(name)
    if not pos: P("  NOT ON VIEW", name, d.do(do="look").get("controls")); return False
    subprocess.run(["xdotool","mousemove","--window",win,str(int(pos[0])),str(int(pos[1])),"click","1"])
    r=d.do(do="tap", on=name)
    if not r["ok"]: P("  driver:", r)
    wait(settle); return True
def back(settle=2.5):
    subprocess.run(["xdotool","key","--window",win,"Escape"]); d.do(do="back"); wait(settle)
def state():
    l=d.do(do="look"); return l.get("scene"), l.get("screen"), tuple(l.get("overlays",[]))
least={}
def measure(name):
    """Reports controls on view that take presses on less than a finger (48 window pixels), texts that are cut,
    and controls whose targets overlap, so that a press may land on the other."""
    lay=d.do(do="layout"); free=set(d.do(do="look").get("controls",[]))
    shown=[c for c in lay["controls"] if c["enabled"] and c["name"] in free]
    for c in shown:
        side=min(c["hit"]["w"],c["hit"]["h"])
        if side<least.get("side",1e9): least.update(side=side, name=c["name"], at=name)
        if side<48: P(f"  SMALL {c['name']} takes presses on {c['hit']['w']:.0f} x {c['hit']['h']:.0f}")
    for i,a in enumerate(shown):
        for b in shown[i+1:]:
            A,B=a["hit"],b["hit"]
            if min(A["x"]+A["w"],B["x"]+B["w"])-max(A["x"],B["x"])>1 and min(A["y"]+A["h"],B["y"]+B["h"])-max(A["y"],B["y"])>1:
                P(f"  OVERLAP {a['name']} {b['name']}")
    for t in lay["clipped"]: P(f"  CLIPPED {t['flaw']}: {t['text'][:60]!r} at {t['x']:.0f},{t['y']:.0f}")
def faults():
    gerr.flush(); return [x for x in open(f"{D}/game.err") if x.startswith("fault")]
wait(7); shot("home"); measure("home")
home=d.do(do="look")["controls"]
back(); shot("home-back-exit-dialog"); click("dialog.cancel"); P("exit dialog cancelled:", state())
script=PATHS
for path in script:
    name="-".join(path)
    P("==", name)
    for c in path:
        if c=="BACK": back()
        elif c.startswith("WAIT"): wait(float(c[4:]))
        else: click(c)
    shot(name); P("  state:", state()); measure(name)
    for i in range(6):
        if state()==("menu","home",()): break
        st=state()
        if st[2] and st[2][-1]=="dialog":
            ctl=d.do(do="look").get("controls",[])
            if st[0]=="table" and "dialog.ok" in ctl: click("dialog.ok", 3)
            elif "dialog.cancel" in ctl: click("dialog.cancel")
            else: click("dialog.ok", 2)
            continue
        back()
    st=state(); P("  back to:", st, "after", i)
    if st!=("menu","home",()): P("  STUCK", name); shot(name+"-stuck")
    f=faults()
    if f: P("  FAULTS so far:", f[-3:])
shot("end")
d.p.stdin.close(); d.p.wait(); g.terminate(); g.wait(); s.p.terminate()
P("game faults:", faults())
P(f"smallest target: {least.get('side')} px, {least.get('name')} after {least.get('at')}")
flaws = sum(1 for line in open(f"{D}/report.txt") if line.split()[:1] in (["STUCK"],["SMALL"],["CLIPPED"],["OVERLAP"]))
sys.exit(1 if flaws or faults() else 0)
