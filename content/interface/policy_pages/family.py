"""The app's own copies of the consent page and of the two policies, for the older consent popup. They are plain pages:
no script, nothing fetched from elsewhere, and the consent page's two links are only signals that the app knows by how
they end."""

FOLDER = "config/html"
LINKS = ("user_agreement", "privacy_policy")

# file: (language, heading, paragraphs, link texts)
PAGES = {
    "popup.html": ("en", "Welcome! A word for the grown-ups", (
        "Before your child starts building, please read the User Agreement and the Privacy Policy below.",
        "To run the online gallery and to mend faults, the app sends us a random install number, the kind of device, "
        "its language and country, error reports, and the vehicles and feedback that you choose to send.",
        "Nothing is sent until you tap Accept.",
    ), ("User Agreement", "Privacy Policy")),
    "popup_zh_cn.html": ("zh-CN", "欢迎！致各位家长", (
        "在孩子开始搭建之前，请您阅读下面的《用户协议》和《隐私政策》。",
        "为了提供在线画廊并修复故障，本应用会向我们发送随机生成的安装编号、设备型号、语言和国家、错误报告，"
        "以及您主动上传的车辆和反馈。",
        "在您点击“同意”之前，我们不会发送任何信息。",
    ), ("《用户协议》", "《隐私政策》")),
    "user_agreement.html": ("en", "User Agreement", (
        "Vesu Dozomat is a building and driving game for young children. You may use it freely for play at home, "
        "at school and wherever else you like.",
        "The vehicles that your child builds belong to your child. When you upload one to the online gallery, you let "
        "other players see it, download it and drive it.",
        "Please do not upload anything that shows a name, a face or an address.",
        "We may change the app and the gallery over time. If this agreement changes, the app will ask you again.",
    ), ()),
    "user_agreement_zh_cn.html": ("zh-CN", "用户协议", (
        "Vesu Dozomat 是一款为幼儿设计的搭建和驾驶游戏。您可以在家里、学校或任何地方自由地使用它。",
        "孩子搭建的车辆属于孩子本人。当您把车辆上传到在线画廊时，其他玩家可以查看、下载并驾驶它。",
        "请不要上传任何显示姓名、面孔或地址的内容。",
        "我们可能会不断改进应用和画廊。如果本协议有所变更，应用会再次征求您的同意。",
    ), ()),
    "privacy_policy.html": ("en", "Privacy Policy", (
        "We collect as little as we can. The app never asks for your child's name, age, picture or place.",
        "It sends a random install number, the kind of device, its language and country, and error reports, so that "
        "we can keep the online gallery running and mend faults.",
        "Vehicles and feedback are sent only when you choose to send them. There is no advertising and no tracking "
        "across other apps.",
        "To have your data removed, write to us through the parents' page.",
    ), ()),
    "privacy_policy_zh_cn.html": ("zh-CN", "隐私政策", (
        "我们尽可能少地收集信息。本应用从不询问孩子的姓名、年龄、照片或位置。",
        "为了维持在线画廊并修复故障，应用会发送随机生成的安装编号、设备型号、语言和国家以及错误报告。",
        "只有在您主动发送时，才会上传车辆和反馈。应用没有广告，也不会跨应用跟踪。",
        "如需删除您的数据，请通过家长页面联系我们。",
    ), ()),
}


def page(language, heading, paragraphs, link_texts):
    body = [f"<h1>{heading}</h1>", *(f"<p>{text}</p>" for text in paragraphs),
            *(f'<p><a href="{link}">{text}</a></p>' for link, text in zip(LINKS, link_texts))]
    return "\n".join([f'<!DOCTYPE html>\n<html lang="{language}">\n<meta charset="utf-8">', *body, "</html>\n"])


def bake(out):
    for name, parts in PAGES.items():
        out.text(f"{FOLDER}/{name}", page(*parts))
