<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<title>Gönderi Takip</title>
<style>
  body { margin: 0; font-family: "Segoe UI", "DejaVu Sans", Arial, sans-serif; background: #f4f6f9; color: #23303f; }
  header { background: #5b2a86; color: #fff; padding: 14px 28px; font-size: 19px; font-weight: 600; }
  main { max-width: 760px; margin: 28px auto; background: #fff; border-radius: 10px; padding: 22px 28px;
         box-shadow: 0 2px 10px rgba(40, 20, 70, .12); }
  h2 { margin: 0 0 14px; font-size: 17px; color: #5b2a86; }
  .satir { display: flex; justify-content: space-between; padding: 9px 0; border-bottom: 1px solid #eceff4; }
  .adimlar { margin-top: 18px; display: flex; justify-content: space-between; font-size: 13px; color: #7a8699; }
  .adimlar span.tamam { color: #2e9e5b; font-weight: 600; }
  .not { margin-top: 18px; font-size: 12px; color: #7a8699; }
</style>
</head>
<body>
<header>Kargo Gönderi Takip (demo)</header>
<main>
  <h2>Gönderi Bilgileri</h2>
  <div class="satir"><span>Gönderi no</span><strong id="gonderiNo">-</strong></div>
  <div class="satir"><span>Müşteri no</span><span id="musteriNo">-</span></div>
  <div class="satir"><span>Durum</span><span>Dağıtımda</span></div>
  <div class="adimlar">
    <span class="tamam">✔ Kabul edildi</span><span class="tamam">✔ Transfer merkezinde</span>
    <span class="tamam">✔ Dağıtım şubesinde</span><span>Teslim edildi</span>
  </div>
  <p class="not">Bu sayfa demo içindir: taşıyıcının takip sayfasının yerini tutar.</p>
</main>
<script>
  // Only ever shown as text: the query values never become markup.
  const sorgu = new URLSearchParams(window.location.search);
  document.getElementById("gonderiNo").textContent = sorgu.get("txtSiparisNo") || "-";
  document.getElementById("musteriNo").textContent = sorgu.get("musterino") || "-";
  document.title = "Gönderi " + (sorgu.get("txtSiparisNo") || "-");
</script>
</body>
</html>
